#include "stage/Widgets.h"

#include "stage/Scrolling.h"
#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

namespace quorvel {
namespace {

template <class Handle>
Handle fromTheme(Stage& stage, const QString& component, const QVariantMap& properties = {})
{
    const Handle made(stage.load(component, properties).state());
    made.setPosition(0, 0);
    return made;
}

template <class Handle, class Item>
Handle fromItem(Stage& stage)
{
    return Handle(&stage.backstage().adopt(std::make_unique<Item>(&stage.backstage())));
}

template <class Item>
Item* itemOf(const Node& node)
{
    auto* item = node ? qobject_cast<Item*>(&node.state()->item) : nullptr;
    if (node && !item)
        qCritical() << "Node" << node.name() << "is no" << Item::staticMetaObject.className();
    return item;
}

// Rows may have changed size since the last frame.
Scroller* arranged(const Node& node)
{
    auto* scroller = itemOf<Scroller>(node);
    if (scroller)
        scroller->arrange();
    return scroller;
}

template <class Handle>
Handle makeScroller(Stage& stage, Size size, int columns)
{
    const auto view = fromItem<Handle, Scroller>(stage);
    view.setSize(size);
    view.set("columns", columns);
    return view;
}

} // namespace

Picture Picture::make(Stage& stage, const QString& name)
{
    const auto picture = fromItem<Picture, PictureItem>(stage);
    itemOf<PictureItem>(picture)->setName(name);
    return picture;
}

Art Picture::art() const
{
    const auto* item = itemOf<PictureItem>(*this);
    return item ? item->art() : Art();
}

void Picture::setArt(const Art& art) const
{
    if (auto* item = itemOf<PictureItem>(*this))
        item->setArt(art);
}

NineSlice NineSlice::make(Stage& stage, const QString& name, Size size, const QRectF& stretch)
{
    const NineSlice picture(Picture::make(stage, name).state());
    const Size third = picture.size() / 3;
    picture.setCapInsets(stretch.isNull() ? QRectF({third.width(), third.height()}, third) : stretch);
    picture.setSize(size);
    return picture;
}

Surface Surface::make(Stage& stage, const QString& look, Size size)
{
    const auto surface = fromItem<Surface, SurfaceItem>(stage);
    surface.setLook(look);
    surface.setSize(size);
    return surface;
}

Sheet Sheet::make(Stage& stage, const QColor& color, Size size)
{
    return fromTheme<Sheet>(stage, "Sheet", {{"color", color}, {"width", size.width()}, {"height", size.height()}});
}

Label Label::make(Stage& stage, const QString& text, int fontSize, const QColor& color)
{
    QVariantMap properties{{"text", text}, {"size", fontSize}};
    if (color.isValid())
        properties["color"] = color;
    return fromTheme<Label>(stage, "Label", properties);
}

void Label::setFont(const QString& name) const
{
    if (!*this || name.isEmpty())
        return;
    QFont font = get("font").value<QFont>();
    font.setFamily(stage()->gallery().fontFamily(name));
    set("font", font);
}

Label Label::from(const Node& node)
{
    return Label(node && node.state()->item.inherits("QQuickText") ? node.state() : nullptr);
}

void Label::setAlignment(Qt::Alignment alignment) const
{
    if (const int horizontal = alignment & Qt::AlignHorizontal_Mask)
        set("horizontalAlignment", horizontal);
    if (const int vertical = alignment & Qt::AlignVertical_Mask)
        set("verticalAlignment", vertical);
}

void Label::setWrapWidth(double width) const
{
    // It grows instead of shrinking, and Text.Fit shrinks even a text whose height is free. Each of these lays the
    // text out again: the size is fixed first, so that none of them searches for a size that fits.
    set("fontSizeMode", "FixedSize");
    set("width", width);
    set("wrap", true);
    if (*this)
        state()->item.resetHeight();
}

void Label::setFitWidth(double width) const
{
    set("fitWidth", width);
}

Size Label::textSize() const
{
    return {get("contentWidth").toDouble(), get("contentHeight").toDouble()};
}

struct TextMetrics::Font {
    QFont font;
    QFontMetricsF metrics{font};
};

TextMetrics::TextMetrics(const Label& label)
    : m_font(std::make_shared<const Font>(Font{.font = label.get("font").value<QFont>()}))
{}

TextMetrics::~TextMetrics() = default;

double TextMetrics::width(const QString& text) const
{
    return m_font->metrics.size(0, text).width();
}

Size TextMetrics::wrapped(const QString& text, double wrapWidth) const
{
    // As a wrapping label breaks it: at a word where one fits, anywhere in a word that does not, and at each new line.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, m_font->font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition({0, height});
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, std::max(height, lineHeight())};
}

double TextMetrics::lineHeight() const
{
    return m_font->metrics.height();
}

Button Button::make(Stage& stage, const QString& title, const QString& look)
{
    return fromTheme<Button>(stage, "Button", {{"text", title}, {"look", look}});
}

CheckBox CheckBox::make(Stage& stage)
{
    return fromTheme<CheckBox>(stage, "CheckBox");
}

void CheckBox::onToggled(std::function<void(bool)> listener) const
{
    if (*this)
        state()->valueChanged = [box = *this, listener = std::move(listener)] { listener(box.isChecked()); };
}

void Progress::setPercent(double percent) const
{
    set("percent", std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0));
}

ProgressBar ProgressBar::make(Stage& stage)
{
    return fromTheme<ProgressBar>(stage, "ProgressBar");
}

RadialProgress RadialProgress::make(Stage& stage, const QString& picture)
{
    return RadialProgress(Picture::make(stage, picture).state());
}

Slider Slider::make(Stage& stage)
{
    return fromTheme<Slider>(stage, "Slider");
}

void Slider::onSlid(std::function<void(double)> listener) const
{
    if (*this)
        state()->valueChanged = [slider = *this, listener = std::move(listener)] { listener(slider.percent()); };
}

EditBox EditBox::make(Stage& stage)
{
    return fromTheme<EditBox>(stage, "EditBox");
}

void EditBox::beginEditing() const
{
    if (auto* input = get("input").value<QQuickItem*>()) {
        state()->watchEditing();
        input->forceActiveFocus();
        QGuiApplication::inputMethod()->show();
    }
}

void EditBox::endEditing() const
{
    if (const auto* input = get("input").value<QQuickItem*>(); input && input->hasActiveFocus())
        state()->backstage.touches().endEditing();
}

void EditBox::onEdit(std::function<void(Event)> listener) const
{
    if (*this)
        state()->editListener = std::move(listener);
}

Node Template::copy() const
{
    const auto* item = itemOf<TemplateItem>(*this);
    return item && item->content ? state()->backstage.instantiate(*item->content) : Node();
}

ScrollView ScrollView::make(Stage& stage, Size size)
{
    const auto view = makeScroller<ScrollView>(stage, size, 0);
    view.setContentSize(size);
    return view;
}

Node ScrollView::content() const
{
    auto* scroller = itemOf<Scroller>(*this);
    return scroller ? Node(&state()->backstage.state(scroller->content())) : Node();
}

void ScrollView::setContentSize(Size size) const
{
    if (auto* scroller = itemOf<Scroller>(*this))
        scroller->setContentSize(size);
}

bool ScrollView::canScroll() const
{
    const Scroller* scroller = arranged(*this);
    return scroller && scroller->range() > 0 && get("scrollEnabled").toBool();
}

double ScrollView::percent() const
{
    const Scroller* scroller = arranged(*this);
    return scroller && scroller->range() > 0 ? scroller->offset() / scroller->range() * 100 : 0;
}

void ScrollView::scrollToPercent(double percent, Millis duration) const
{
    if (Scroller* scroller = arranged(*this))
        scroller->scrollTo(scroller->range() * percent / 100, duration);
}

void ScrollView::onReachedStart(Callback listener) const
{
    if (auto* scroller = itemOf<Scroller>(*this))
        scroller->reachedStart = std::move(listener);
}

void ScrollView::onReachedEnd(Callback listener) const
{
    if (auto* scroller = itemOf<Scroller>(*this))
        scroller->reachedEnd = std::move(listener);
}

ListView ListView::make(Stage& stage, Size size)
{
    return makeScroller<ListView>(stage, size, 1);
}

Node ListView::append(const Node& row) const
{
    if (row)
        row.state()->forgetPosition();
    content().addChild(row);
    arranged(*this);
    return row;
}

Node ListView::insert(int index, const Node& row) const
{
    const std::vector<Node> before = rows();
    if (append(row) && index >= 0 && std::cmp_less(index, before.size()))
        row.state()->item.stackBefore(&before[size_t(index)].state()->item);
    arranged(*this);
    return row;
}

void ListView::clear() const
{
    content().removeAllChildren();
    if (Scroller* scroller = arranged(*this))
        scroller->turnTo(0, false);
}

void RowsInViewFirst::build(int count, int inView, std::function<Node(int row)> make)
{
    stop();
    m_make = std::move(make);
    m_count = count;
    m_next = 0;
    while (m_next < std::min(count, inView))
        m_list.append(m_make(m_next++));
    if (!isDone())
        m_list.stage()->clock().nextFrame(m_building.owner(), [this] { buildNext(); });
}

void RowsInViewFirst::buildNext()
{
    if (isDone() || !m_list)
        return;
    m_list.append(m_make(m_next++));
    if (!isDone())
        m_list.stage()->clock().nextFrame(m_building.owner(), [this] { buildNext(); });
}

namespace {

CellRows* cellsOf(const CellList& list)
{
    auto* scroller = itemOf<Scroller>(list);
    return scroller ? &scroller->cells() : nullptr;
}

} // namespace

CellList CellList::make(Stage& stage, Size size)
{
    const auto list = makeScroller<CellList>(stage, size, 0);
    list.setContentSize(size);
    return list;
}

void CellList::setCells(const Template& cell, Filler fill) const
{
    setCells([cell] { return cell.copy(); }, std::move(fill));
}

void CellList::setCells(std::function<Node()> make, Filler fill) const
{
    if (CellRows* rows = cellsOf(*this))
        rows->setCells(std::move(make), std::move(fill));
}

void CellList::setRowHeights(std::function<double(int)> height) const
{
    if (CellRows* rows = cellsOf(*this))
        rows->setRowHeight(std::move(height));
}

int CellList::count() const
{
    const CellRows* rows = cellsOf(*this);
    return rows ? rows->count() : 0;
}

double CellList::length() const
{
    CellRows* rows = cellsOf(*this);
    return rows ? rows->length() : 0;
}

void CellList::setCount(int count) const
{
    if (CellRows* rows = cellsOf(*this))
        rows->setCount(count, false);
}

void CellList::reload(int count) const
{
    if (CellRows* rows = cellsOf(*this))
        rows->setCount(count, true);
}

void CellList::refill(int row) const
{
    if (CellRows* rows = cellsOf(*this))
        rows->refill(row);
}

Node CellList::cellOf(int row) const
{
    const CellRows* rows = cellsOf(*this);
    return rows ? rows->cellOf(row) : Node();
}

std::vector<Node> CellList::cells() const
{
    const CellRows* rows = cellsOf(*this);
    return rows ? rows->cells() : std::vector<Node>();
}

int CellList::cellsMade() const
{
    const CellRows* rows = cellsOf(*this);
    return rows ? rows->made() : 0;
}

void CellList::scrollToRow(int row, Millis duration) const
{
    auto* scroller = itemOf<Scroller>(*this);
    if (CellRows* rows = cellsOf(*this))
        scroller->scrollTo(rows->topOf(row) - scroller->padding(), duration);
}

void CellList::scrollToPercent(double percent, Millis duration) const
{
    if (CellRows* rows = cellsOf(*this); rows && percent > 0)
        rows->measureTo(rows->count() - 1);
    ScrollView::scrollToPercent(percent, duration);
}

GridView GridView::make(Stage& stage, Size size, int columns)
{
    return makeScroller<GridView>(stage, size, columns);
}

PageView PageView::make(Stage& stage, Size size)
{
    const auto view = makeScroller<PageView>(stage, size, 1);
    view.set("paged", true);
    return view;
}

int PageView::page() const
{
    const auto* scroller = itemOf<Scroller>(*this);
    return scroller ? scroller->page() : 0;
}

void PageView::scrollToPage(int index) const
{
    if (Scroller* scroller = arranged(*this))
        scroller->turnTo(index, true);
}

void PageView::jumpToPage(int index) const
{
    if (Scroller* scroller = arranged(*this))
        scroller->turnTo(index, false);
}

void PageView::onTurned(std::function<void(int)> listener) const
{
    if (auto* scroller = itemOf<Scroller>(*this))
        scroller->turned = std::move(listener);
}

} // namespace quorvel
