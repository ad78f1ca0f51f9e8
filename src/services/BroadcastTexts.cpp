#include "services/BroadcastTexts.h"

#include "core/Formats.h"
#include "core/LanguageMgr.h"

#include <QRegularExpression>

namespace quorvel {

QString loudspeakerText(Uid sender, const QString& nick, const QString& message)
{
    return fill("zjh_uid=%d:%s:%s", sender, nick, message);
}

MarqueeMessage readMarqueeText(const QString& text)
{
    static const QRegularExpression form(R"(^zjh_uid=([0-9]{1,18}):([^:]*:))");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {.msg = text};
    return {.indexStart = 1,
            .uuid = match.captured(1).toLongLong(),
            .msg = text.sliced(match.capturedEnd()),
            .nickname = match.captured(2)};
}

QString bigWinText(const Json& ext, const LanguageMgr& texts, const Formats& formats)
{
    const QString key = ext["key"].text();
    if (key != "get_bigwin" && key != "get_bigcolor")
        return {};
    QStringList values;
    for (const Json& value : ext["paras"].items())
        values.append(value.text());
    if (values.size() > 1)
        values[1] = formats.number_format(values[1].remove(u','));
    return texts.getLocalLanguage(key, values);
}

Json getSentence(const Json& winhorn, const Json& ext)
{
    const Json entry = winhorn[ext["sgid"].text()];
    const bool byLevel = std::ranges::any_of(entry.members(), [](const auto& each) { return each.second.isObject(); });
    return byLevel ? entry[ext["level"].text()] : entry;
}

std::optional<QString> bigHandText(const Json& winhorn, const Json& ext, const Formats& formats)
{
    const Json horn = getSentence(winhorn, ext)["horn"];
    if (!horn.isText())
        return {};

    // One pass over the template, so that a nick which looks like a placeholder stays as it is.
    static const QRegularExpression placeholder(R"(\{([^{}]*)\})");
    const QString pattern = horn.text();
    QString text;
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        const Json value = ext[match.captured(1)];
        if (!value.isSet())
            continue;
        text += pattern.sliced(copied, match.capturedStart() - copied);
        text += match.captured(1) == "cardtype_val" ? formats.getCardTypeString(value.intOr(-1)) : value.text();
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace quorvel
