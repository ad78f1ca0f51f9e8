/*
 * Turns a list of styled elements into positioned nodes inside one container. The insert methods
 * only fill the list and raise the dirty flag, while markup is also laid out at once. `refresh`
 * rebuilds everything: `render` makes a node for an element or for each wrapped piece of it,
 * `place` adds it to the container and the current row, and `arrange` gets the corners from
 * `arrangeRows` and sets the label's own size. The rows and the free width are scratch state of
 * that one pass.
 */
#include "ui/RichLabel.h"

#include "base/MarkupFill.h"
#include "base/Utf8.h"
#include "stage/Stage.h"
#include "ui/ShaderUtils.h"

#include <QFontMetricsF>

namespace quorvel {
namespace {

constexpr double defaultFontSize = 24;
// Room for the tags around several texts as long as a label shows. The texts that `fillMarkup` puts in are bounded
// there, and every text is bounded again on its own, so that a cut here is only the last resort.
constexpr int longestMarkup = 16 * longestShownText;

Size shownSize(const Node& node)
{
    return {node.width() * std::abs(node.scaleX()), node.height() * std::abs(node.scaleY())};
}

// Draws the label's outline and shadow on a picture behind it, since a label's own outline has one width only.
void addShade(const Label& label, const RichElement& element)
{
    constexpr double widest = 16;
    const double outlineWidth = element.outline ? std::clamp(element.outline->size, 0.0, widest) : 0;
    const auto addCopy = [&](const QColor& color, double spread, Point offset) {
        const auto copy = label.add<Picture>();
        copy.setArt(spreadText(label.text(), label.get("font").value<QFont>(), label.size(), color, spread));
        copy.setPosition(label.centre() + offset);
        copy.setZOrder(-1);
    };
    // The shadow has to show past the outline, so it starts from the outline's width and adds half
    // the blur: an outline of 4 and a blur of 6 give a spread of 7.
    if (const auto& shadow = element.shadow)
        addCopy(shadow->color, outlineWidth + std::clamp(shadow->blur, 0.0, widest) / 2, shadow->offset);
    if (outlineWidth > 0)
        addCopy(element.outline->color, outlineWidth, {});
}

RichElement typed(RichElement element, RichElement::Type type)
{
    element.type = type;
    return element;
}

} // namespace

// `m_oneRow` reads the width from `m_params`, so `m_params` must stay declared before it in the
// class.
RichLabel::RichLabel(Stage& stage, RichOptions options)
    : View(stage), m_params(std::move(options)), m_oneRow(m_params.size.width() <= 0), m_container(add<Node>())
{
    setAnchor(anchor::bottomLeft);
    m_container.setTag(-1);
    m_container.setAnchor(anchor::centre);
    if (!m_params.elementsParams.empty())
        refresh();
}

RichLabel::RichLabel(Stage& stage, const QString& markup) : RichLabel(stage, RichOptions{})
{
    if (!markup.isEmpty())
        setRichString(markup);
}

RichLabel& RichLabel::setRichString(const QString& markup)
{
    m_text = boundText(markup, longestMarkup);
    const Markup parsed = parseMarkup(m_text);
    // The defaults come first: their width decides `m_oneRow`, and with it whether the elements
    // below are split at line feeds.
    if (parsed.defaults)
        setDefaultParams(*parsed.defaults);
    for (const RichElement& element : m_oneRow ? parsed.elements : splitAtLineFeeds(parsed.elements))
        insertElement(element);
    m_dirty = true;
    return refresh();
}

RichLabel& RichLabel::insertElement(RichElement element, std::optional<int> position)
{
    // Positions out of range are pulled in: in a list of 3, no position gives 4 and so index 3,
    // the end, while 0 gives index 0.
    const int index = std::clamp(position.value_or(INT_MAX), 1, elementCount() + 1) - 1;
    element.text = boundText(element.text);
    m_params.elementsParams.insert(m_params.elementsParams.begin() + index, std::move(element));
    m_dirty = true;
    return *this;
}

RichLabel& RichLabel::insertText(RichElement element, std::optional<int> position)
{
    return insertElement(typed(std::move(element), RichElement::Type::Text), position);
}

RichLabel& RichLabel::insertImage(RichElement element, std::optional<int> position)
{
    return insertElement(typed(std::move(element), RichElement::Type::Image), position);
}

RichLabel& RichLabel::insertCustom(RichElement element, std::optional<int> position)
{
    return insertElement(typed(std::move(element), RichElement::Type::Custom), position);
}

// A position outside 1 to the count removes nothing, and so does a call on an empty list.
RichLabel& RichLabel::removeElement(std::optional<int> position)
{
    if (const int number = position.value_or(elementCount()); number >= 1 && number <= elementCount()) {
        const auto element = m_params.elementsParams.begin() + number - 1;
        // A node that is on show goes with the next layout.
        if (!element->node.parent())
            element->node.remove();
        m_params.elementsParams.erase(element);
    }
    m_dirty = true;
    return *this;
}

RichLabel& RichLabel::refresh()
{
    if (!std::exchange(m_dirty, false))
        return *this;
    // Listed nodes leave the container before it is emptied, so that the caller's nodes outlive
    // the clearing and can be placed again.
    for (const RichElement& element : m_params.elementsParams)
        element.node.detach();
    m_container.removeAllChildren();
    startRow();
    for (RichElement& element : m_params.elementsParams)
        render(element);
    arrange();
    m_rows.clear();
    return *this;
}

// Values that are missing keep their earlier setting, except in the size: one of width and height
// replaces both, the other becoming 0. Without a width above 0 the label goes to a single row.
RichLabel& RichLabel::setDefaultParams(const RichDefaults& defaults)
{
    if (defaults.size)
        m_params.fontSize = defaults.size;
    if (defaults.font)
        m_params.font = defaults.font;
    if (defaults.color)
        m_params.fontColor = defaults.color;
    m_params.verticalSpace = defaults.verticalSpace.value_or(m_params.verticalSpace);
    m_params.valign = defaults.valign.value_or(m_params.valign);
    m_params.align = defaults.align.value_or(m_params.align);
    if (defaults.width || defaults.height)
        m_params.size = {defaults.width.value_or(0), defaults.height.value_or(0)};
    return ingoreSize(defaults.width.value_or(0) <= 0);
}

RichLabel& RichLabel::setVerticalSpace(double space)
{
    m_params.verticalSpace = space;
    return *this;
}

RichLabel& RichLabel::ingoreSize(bool oneRow)
{
    m_oneRow = oneRow;
    return *this;
}

// Taps look the callback up when they happen, so a new one also reaches elements already on show.
RichLabel& RichLabel::onClick(RichClick callback)
{
    m_params.onClick = std::move(callback);
    return *this;
}

Node RichLabel::getElement(const Key& key) const
{
    const std::vector<Found> found = getElements(key);
    return found.empty() ? Node() : found.front().renderer;
}

// Positions count renderers and not elements: a text wrapped over three rows takes three of them,
// each with the element's tag and name. A number is compared with tags only and a string with
// names only, since equal variants must hold the same type.
std::vector<RichLabel::Found> RichLabel::getElements(const Key& key) const
{
    std::vector<Found> found;
    int position = 0;
    for (const Node& renderer : m_container.children()) {
        ++position;
        if (key == Key(renderer.tag()) || key == Key(renderer.name()))
            found.push_back({renderer, position});
    }
    return found;
}

int RichLabel::foreachElements(const std::function<void(const Node&, const Key&, int)>& callback,
                               const std::vector<Key>& keys) const
{
    int calls = 0;
    for (const Key& key : keys) {
        for (const auto& [renderer, position] : getElements(key)) {
            callback(renderer, key, position);
            ++calls;
        }
    }
    return calls;
}

void RichLabel::onCleanup()
{
    // A node without a parent is in no tree that could take it along, so it is removed by hand.
    for (const RichElement& element : m_params.elementsParams) {
        if (!element.node.parent())
            element.node.remove();
    }
}

void RichLabel::render(RichElement& element)
{
    if (element.isText()) {
        // Written into the element, so that later defaults leave it alone.
        element.font = element.font ? element.font : m_params.font;
        element.size = element.size ? element.size : m_params.fontSize;
        element.color = element.color ? element.color : m_params.fontColor;
        if (m_oneRow)
            place(makeLabel(element), element);
        else
            wrapText(element);
        return;
    }
    // A picture that is not in the gallery and a custom element without a node give an empty node,
    // which is skipped.
    const Node renderer = element.type == RichElement::Type::Image    ? makeImage(element)
                          : element.type == RichElement::Type::Custom ? element.node
                                                                      : Node();
    if (renderer && m_oneRow)
        place(renderer, element);
    else if (renderer)
        wrapNode(renderer, element);
}

// Works on a copy of the element, which it cuts down row by row; the list keeps the whole text for
// the next layout.
void RichLabel::wrapText(RichElement element)
{
    if (element.isBreak()) {
        startRow();
        place(makeLabel(element), {});
        return;
    }
    Label label = makeLabel(element);
    while (label.width() > m_freeWidth && !element.text.isEmpty()) {
        // Only a row with its full width left counts as fresh. There `cutToFit` keeps at least one
        // letter, and elsewhere an empty `kept` leads to a fresh row, so the loop always gets on.
        const bool freshRow = m_freeWidth >= m_params.size.width();
        const auto [kept, rest] = cutToFit(element.text, label.width(), m_freeWidth, freshRow);
        // Nothing is left to move on, so the text stays even if it is wider than the row.
        if (rest.isEmpty())
            break;
        if (!kept.isEmpty()) {
            // Set before `place`, which copies the element for taps: the click callback gets the
            // text of the piece that was tapped.
            element.text = kept;
            label.setText(unescapeMarkup(kept));
            place(label, element);
            element.text = rest;
            label = makeLabel(element);
        }
        startRow();
    }
    m_freeWidth -= label.width();
    place(label, element);
}

void RichLabel::wrapNode(const Node& renderer, const RichElement& element)
{
    const double width = shownSize(renderer).width();
    if (width > m_freeWidth)
        startRow();
    m_freeWidth -= width;
    place(renderer, element);
}

void RichLabel::startRow()
{
    m_rows.emplace_back();
    m_freeWidth = m_params.size.width();
}

void RichLabel::place(const Node& renderer, const RichElement& element)
{
    m_container.addChild(renderer);
    m_rows.back().push_back(renderer);
    if (element.isText() && (element.shadow || element.outline))
        addShade(Label(renderer.state()), element);
    if (element.opacity)
        renderer.setOpacity(*element.opacity);
    if (element.clickable) {
        renderer.onTap([this, renderer, element] {
            // Held as a copy, so that a callback may replace `onClick` while it runs.
            if (const RichClick callback = m_params.onClick)
                callback(renderer, element);
        });
    }
    if (element.tag)
        renderer.setTag(*element.tag);
    if (!element.name.isEmpty())
        renderer.setName(element.name);
    if (element.rotation)
        renderer.setRotation(*element.rotation);
    if (element.scale)
        renderer.setScale(*element.scale);
    if (element.flipX)
        renderer.setMirrored(true);
    // Comes after the scale, which would overwrite the sign. The absolute value keeps a custom
    // node flipped when a later layout places it again.
    if (element.flipY)
        renderer.setScale(renderer.scaleX(), -std::abs(renderer.scaleY()));
}

void RichLabel::arrange()
{
    std::vector<std::vector<Size>> sizes;
    for (const auto& row : m_rows)
        std::ranges::transform(row, std::back_inserter(sizes.emplace_back()), shownSize);
    // A single row gets no box, so it is as large as its content and has no use for the horizontal
    // alignment.
    const RowPlaces places =
        arrangeRows(sizes, m_oneRow ? RowStyle{.valign = m_params.valign}
                                    : RowStyle{m_params.size, m_params.verticalSpace, m_params.align, m_params.valign});

    setSize(places.size);
    m_container.setSize(places.size);
    m_container.setPosition(centre());
    // The corners come as one flat list in row order, so the loops must visit the nodes in the
    // order in which `sizes` was filled.
    auto corner = places.corners.begin();
    for (const auto& row : m_rows) {
        for (const Node& renderer : row) {
            renderer.setAnchor(anchor::centre);
            renderer.setPosition(*corner++ + centreOf(shownSize(renderer)));
        }
    }
}

Label RichLabel::makeLabel(const RichElement& element) const
{
    // A break keeps a line's height on its new row. The single row has no other, and shows a blank.
    const QString text = !element.isBreak() ? unescapeMarkup(element.text) : m_oneRow ? " " : "";
    // Rounded and held between 1 and 400: 0.3 becomes 1 and 1000 becomes 400.
    const int size = std::clamp(qRound(element.size.value_or(defaultFontSize)), 1, 400);
    const Label label = Label::make(stage(), text, size, element.color.value_or(Qt::white));
    if (element.font)
        label.setFont(*element.font);
    // Thai reaches deeper than the main font. One height for every script keeps the runs of a row on one baseline.
    if (!text.contains(u'\n')) {
        label.setAlignment(Qt::AlignTop);
        label.set("height", std::ceil(QFontMetricsF(label.get("font").value<QFont>()).height()));
    }
    return label;
}

Node RichLabel::makeImage(const RichElement& element) const
{
    const QString name = unescapeMarkup(element.file.startsWith(u'#') ? element.file.mid(1) : element.file);
    return stage().gallery().has(name) ? Picture::make(stage(), name) : Node();
}

} // namespace quorvel
