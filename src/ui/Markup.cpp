#include "ui/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace quorvel {
namespace {

class Attributes {
public:
    explicit Attributes(const QString& tag)
    {
        static const QRegularExpression pair(R"((?<![A-Za-z_])([A-Za-z_]+)\s*=\s*(\S+))");
        for (const QRegularExpressionMatch& match : pair.globalMatch(tag))
            m_values.insert(match.captured(1), match.captured(2));
    }

    std::optional<QString> text(const QString& name) const
    {
        return m_values.contains(name) ? std::optional(m_values[name]) : std::nullopt;
    }

    // Markup comes from servers too, so a number too great to draw counts as absent.
    std::optional<double> number(const QString& name, double limit = 4096) const
    {
        bool ok = false;
        const double value = m_values.value(name).toDouble(&ok);
        return ok && std::abs(value) <= limit ? std::optional(value) : std::nullopt;
    }

    std::optional<QColor> color(const QString& name) const
    {
        return m_values.contains(name) ? std::optional(parseMarkupColor(m_values[name])) : std::nullopt;
    }

    bool flag(const QString& name) const { return text(name).value_or("false") != "false"; }

    bool hasRecord(const QString& name) const
    {
        return std::any_of(m_values.keyBegin(), m_values.keyEnd(),
                           [&](const QString& key) { return key.startsWith(name + u'_'); });
    }

private:
    QHash<QString, QString> m_values;
};

RichDefaults readDefaults(const Attributes& attributes)
{
    RichDefaults defaults{.size = attributes.number("size"),
                          .font = attributes.text("font"),
                          .color = attributes.color("color"),
                          .verticalSpace = attributes.number("verticalSpace"),
                          .width = attributes.number("width"),
                          .height = attributes.number("height")};
    if (const auto valign = attributes.text("valign")) {
        const QString name = valign->toLower();
        defaults.valign = name == "top" ? RichVAlign::Top : name == "center" ? RichVAlign::Center : RichVAlign::Bottom;
    }
    if (const auto align = attributes.text("align")) {
        const QString name = align->toLower();
        defaults.align = name == "right" ? RichAlign::Right : name == "center" ? RichAlign::Center : RichAlign::Left;
    }
    return defaults;
}

RichElement readElement(RichElement::Type type, const Attributes& attributes)
{
    RichElement element{.type = type,
                        .font = attributes.text("font"),
                        .size = attributes.number("size"),
                        .color = attributes.color("color"),
                        .file = attributes.text("file").value_or(""),
                        .opacity = attributes.number("opacity"),
                        .clickable = attributes.flag("clickable"),
                        .tag = attributes.number("tag", INT_MAX),
                        .name = attributes.text("name").value_or(""),
                        .rotation = attributes.number("rotation"),
                        .scale = attributes.number("scale"),
                        .flipX = attributes.flag("flipX"),
                        .flipY = attributes.flag("flipY")};
    if (attributes.hasRecord("shadow")) {
        RichShadow& shadow = element.shadow.emplace();
        shadow.color = attributes.color("shadow_color").value_or(shadow.color);
        shadow.offset = {attributes.number("shadow_offset_width").value_or(shadow.offset.x()),
                         attributes.number("shadow_offset_height").value_or(shadow.offset.y())};
        shadow.blur = attributes.number("shadow_blur").value_or(shadow.blur);
    }
    if (attributes.hasRecord("outline")) {
        RichOutline& outline = element.outline.emplace();
        outline.color = attributes.color("outline_color").value_or(outline.color);
        outline.size = attributes.number("outline_size").value_or(outline.size);
    }
    return element;
}

// The position of the ">" that balances the "<" at `start`, or -1.
qsizetype endOfTag(const QString& markup, qsizetype start)
{
    int depth = 0;
    for (qsizetype at = start; at < markup.size(); ++at) {
        depth += markup[at] == u'<' ? 1 : markup[at] == u'>' ? -1 : 0;
        if (depth == 0)
            return at;
    }
    return -1;
}

// Gathers elements from the tags and the texts between them, from left to right.
class Reader {
public:
    // The tag without its angle brackets.
    void readTag(const QString& tag, const QString& textBefore)
    {
        if (m_open)
            setContent(m_markup.elements.back(), textBefore);
        else if (!m_sawTag || !textBefore.trimmed().isEmpty())
            addText(textBefore);
        m_sawTag = true;

        if (tag.startsWith(u'/')) {
            m_open.reset();
        } else if (!tag.endsWith(u'/')) {
            m_open = addElement(tag);
        } else {
            addElement(tag.chopped(1));
            // A break or a picture inside a text tag: the text goes on in its style.
            if (m_open)
                m_markup.elements.push_back(*m_open);
        }
    }

    Markup finish(const QString& textAfter)
    {
        addText(textAfter);
        return std::move(m_markup);
    }

private:
    static void setContent(RichElement& element, const QString& content)
    {
        if (!content.isEmpty())
            (element.type == RichElement::Type::Image ? element.file : element.text) = content;
    }

    void addText(const QString& text)
    {
        if (!text.isEmpty())
            m_markup.elements.push_back({.text = text});
    }

    // Nothing for the label's defaults, which are not listed.
    std::optional<RichElement> addElement(const QString& tag)
    {
        using enum RichElement::Type;
        const Attributes attributes(tag);
        if (tag.startsWith("default") && m_markup.elements.empty() && !m_markup.defaults) {
            m_markup.defaults = readDefaults(attributes);
            return std::nullopt;
        }
        const bool isBreak = tag.startsWith("br ");
        const auto type = tag.startsWith("text") || isBreak ? Text
                          : tag.startsWith("image")         ? Image
                          : tag.startsWith("default")       ? Nothing
                                                            : Untyped;
        RichElement& element = m_markup.elements.emplace_back(readElement(type, attributes));
        if (isBreak)
            element.text = RichElement::lineBreak;
        return element;
    }

    Markup m_markup;
    std::optional<RichElement> m_open; // The element whose closing tag is still to come, without its content.
    bool m_sawTag = false;
};

} // namespace

Markup parseMarkup(QString markup)
{
    markup.replace("/>", " />").replace("<br>", "<br />");
    Reader reader;
    qsizetype at = 0;
    for (qsizetype start; (start = markup.indexOf(u'<', at)) >= 0;) {
        const qsizetype end = endOfTag(markup, start);
        if (end < 0)
            break;
        reader.readTag(markup.mid(start + 1, end - start - 1), markup.mid(at, start - at));
        at = end + 1;
    }
    return reader.finish(markup.mid(at));
}

QColor parseMarkupColor(QString value)
{
    static const QRegularExpression sixInARow("[A-Za-z0-9]{6}");
    value.remove(u'#');
    const QString argb = value.size() == 8 ? value : "FF" + sixInARow.match(value).captured();
    const auto channel = [&](int index) { return int(argb.mid(index * 2, 2).toUInt(nullptr, 16)); };
    return {channel(1), channel(2), channel(3), channel(0)};
}

std::vector<RichElement> splitAtLineFeeds(const std::vector<RichElement>& elements)
{
    std::vector<RichElement> pieces;
    for (const RichElement& element : elements) {
        if (element.type != RichElement::Type::Text || element.isBreak()) {
            pieces.push_back(element);
            continue;
        }
        for (const QString& line : element.text.split(u'\n')) {
            pieces.emplace_back(element).text = line;
            pieces.emplace_back(element).text = RichElement::lineBreak;
        }
        pieces.pop_back();
    }
    return pieces;
}

} // namespace quorvel
