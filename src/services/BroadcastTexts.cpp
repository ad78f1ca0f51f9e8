/*
 * Builds and reads the marquee's texts. Loudspeaker messages carry their sender inside the text,
 * which loudspeakerText() writes and readMarqueeText() takes apart again. Big wins fill a language
 * text chosen by key. Big hands use templates from the server: readBroadcastTextConfig() stores
 * them by variant and level, getSentence() picks one for a broadcast, and bigHandText() puts the
 * broadcast's values in.
 */
#include "services/BroadcastTexts.h"

#include "core/Formats.h"
#include "core/LanguageMgr.h"
#include "routes/Read.h"

#include <QRegularExpression>

namespace quorvel {
namespace {

constexpr qsizetype longestCurrency = 16;
constexpr qsizetype longestTemplate = 500;

} // namespace

QString loudspeakerText(Uid sender, const QString& nick, const QString& message)
{
    return fill("zjh_uid=%d:%s:%s", sender, nick, message);
}

MarqueeMessage readMarqueeText(const QString& text)
{
    // At most 18 digits keep the id within a 64-bit number. The nickname is captured with its
    // colon: "zjh_uid=1001:Lucky7:hi" gives 1001, "Lucky7:" and "hi".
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
    // The key also names the language text, so a broadcast can choose no other text than these two
    // here.
    if (key != "get_bigwin" && key != "get_bigcolor")
        return {};
    QStringList values;
    for (const Json& value : ext["paras"].items())
        values.append(textOf(value, bound::title));
    // The second value is an amount that may arrive grouped: "1,250,000" becomes "1250000" before
    // it is formatted anew.
    if (values.size() > 1)
        values[1] = formats.number_format(values[1].remove(u','));
    return texts.getLocalLanguage(key, values);
}

std::optional<BroadcastTextConfig> readBroadcastTextConfig(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    BroadcastTextConfig config{.currency = textOf(data["currency"], longestCurrency)};
    for (const auto& [sgid, entry] : data["winhorn"].members()) {
        WinHorn& templates = config.winhorn[sgid];
        // A variant whose members hold records has a template for each level.
        const auto members = entry.members();
        // One record among the members is enough: {"1": {"horn": "A"}} fills levels, {"horn": "A"}
        // fills horn, and where both are mixed the plain horn is ignored.
        if (std::ranges::any_of(members, [](const auto& each) { return each.second.isObject(); })) {
            for (const auto& [level, sentence] : members)
                if (sentence["horn"].isText())
                    templates.levels[level] = textOf(sentence["horn"], longestTemplate);
        } else if (entry["horn"].isText()) {
            templates.horn = textOf(entry["horn"], longestTemplate);
        }
    }
    return config;
}

std::optional<QString> getSentence(const BroadcastTextConfig& config, const Json& ext)
{
    const auto variant = config.winhorn.find(ext["sgid"].text());
    if (variant == config.winhorn.end())
        return std::nullopt;
    const WinHorn& templates = variant->second;
    // Once a variant has levels, a broadcast with an unknown level gets no sentence; horn is not a
    // fallback.
    if (templates.levels.empty())
        return templates.horn;
    const auto level = templates.levels.find(ext["level"].text());
    if (level == templates.levels.end())
        return std::nullopt;
    return level->second;
}

std::optional<QString> bigHandText(const std::optional<BroadcastTextConfig>& config, const Json& ext,
                                   const Formats& formats)
{
    const auto sentence = config ? getSentence(*config, ext) : std::nullopt;
    if (!sentence)
        return {};

    // One pass over the template, so that a nick which looks like a placeholder stays as it is.
    static const QRegularExpression placeholder(R"(\{([^{}]*)\})");
    const QString& pattern = *sentence;
    QString text;
    // Marks how far the template has been taken over. A placeholder without a value does not move
    // it and so stays as written: "Go {a} and {b}!" with only a = "X" first gives "Go X" and sets
    // copied to 6, and the tail from 6 completes "Go X and {b}!".
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        const Json value = ext[match.captured(1)];
        if (!value.isSet())
            continue;
        text += pattern.sliced(copied, match.capturedStart() - copied);
        // A value as long as a line, so that a long nick cannot push the rest of the sentence out of the marquee.
        text += match.captured(1) == "cardtype_val" ? formats.getCardTypeString(value.intOr(-1))
                                                    : textOf(value, bound::title);
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace quorvel
