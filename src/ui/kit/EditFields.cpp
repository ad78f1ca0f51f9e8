/*
 * Both kinds of field start from makeField. The plain one shows its own text, while the rich one
 * uses its field for typing and shows the result in a label over the same box. When an edit ends,
 * the typed text is taken into m_text, the field is emptied, the label is redrawn and the callback
 * hears the text.
 */
#include "ui/kit/EditFields.h"

#include "base/MarkupFill.h"

namespace quorvel {
namespace {

RichElement lineOf(const QString& text, const EditOptions& options)
{
    // Escaped, so that markup signs in a text show as typed.
    return {.text = escapeMarkup(text), .size = options.fontSize, .color = QColor(167, 119, 90)};
}

void hangFromTopLeft(const Node& node)
{
    node.setAnchor(anchor::topLeft);
    // The height is the parent's, so the node must already have its parent, and the parent its
    // size.
    node.setPosition(0, node.parent().height());
}

Weak<RichLabel> addPlaceholder(Stage& stage, const Node& parent, const EditOptions& options)
{
    const RichOptions look{
        .size = options.size, .font = options.font, .elementsParams = {lineOf(options.placeHolder, options)}};
    const auto label = parent.add<RichLabel>(stage, look);
    hangFromTopLeft(*label);
    return label;
}

EditBox makeField(Stage& stage, const EditOptions& options)
{
    const auto field = EditBox::make(stage);
    field.setSize(options.size);
    field.set("size", options.fontSize);
    field.setLimit(options.maxLength);
    if (!options.bg.isEmpty()) {
        field.set("look", "clear");
        const auto background = field.add<NineSlice>(options.bg, options.size);
        background.setPosition(field.centre());
        background.setZOrder(-1);
    }
    return field;
}

} // namespace

EditBox newEditBox(Stage& stage, const EditOptions& options)
{
    const EditBox field = makeField(stage, options);
    field.setAnchor(anchor::left);
    field.set("color", QColor(Qt::black));
    field.setPlaceholder(options.placeHolder);
    return field;
}

void textFieldInit(const EditBox& field)
{
    field.set("alignment", int(Qt::AlignHCenter));
    field.setText({});
    field.setPlaceholder(QString(27, u' '));
}

RichEditBox::RichEditBox(Stage& stage, Platform platform, EditOptions options)
    : View(stage), m_platform(platform), m_params(std::move(options)), m_box(makeField(stage, m_params))
{
    setSize(m_params.size);
    addChild(m_box);
    hangFromTopLeft(m_box);
    m_label = addPlaceholder(stage, *this, m_params);
    m_box.onEdit([this](EditBox::Event event) { onEdit(event); });
}

void RichEditBox::onEdit(EditBox::Event event)
{
    if (m_platform != Platform::Android && m_platform != Platform::Ios)
        return;
    if (event == EditBox::Event::Began) {
        // The last edit left the field empty, so on iOS an edit without a change ends with an
        // empty text.
        m_iosText.clear();
        m_label->removeElement(1).refresh();
    } else if (event == EditBox::Event::Changed) {
        m_iosText = m_box.text();
    } else if (event == EditBox::Event::Ended) {
        m_text = m_platform == Platform::Ios ? m_iosText : m_box.text();
        m_box.setText({});
        // The placeholder is only shown; m_text and the callback get the empty text.
        showText(m_text.isEmpty() ? m_params.placeHolder : m_text);
        if (m_params.callback)
            m_params.callback(m_text);
    }
}

void RichEditBox::setEditText(const QString& text)
{
    // The field is not filled, so the next edit does not start from this text, and the callback is
    // not called.
    m_text = text;
    showText(text);
}

void RichEditBox::showText(const QString& text)
{
    m_label->removeElement(1).insertText(lineOf(text, m_params), 1).refresh();
}

Weak<RichEditBox> newEdit(Stage& stage, const EditOptions& options)
{
    // Android serves for every platform here: it passes the check in onEdit and has the text read
    // from the field at the end.
    return View::create<RichEditBox>(stage, Platform::Android, options);
}

Node newTextField(Stage& stage, const EditOptions& options)
{
    const auto sheet = Sheet::make(stage, QColor::fromRgbF(0, 0, 0, 0.7F), options.size);
    addPlaceholder(stage, sheet, options);
    return sheet;
}

} // namespace quorvel
