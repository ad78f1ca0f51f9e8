/*
 * Reads the feedback record and the answer to a sent form from JSON, with texts bounded, and
 * flattens the record into bubbles. Each entry gives up to four, and pictures get their full
 * address only at that step.
 */
#include "features/settings/FeedbackHistory.h"

#include "routes/Read.h"

namespace quorvel {

std::optional<FeedbackHistory> FeedbackHistory::decode(const Json& data)
{
    const Json list = data["data"];
    // An empty list is a valid history with no entries; only a missing or different value gives
    // nothing.
    if (!list.isArray())
        return std::nullopt;
    FeedbackHistory history;
    for (const Json& entry : list.items()) {
        if (history.entries.size() == most)
            break;
        history.entries.push_back({.content = textOf(entry["content"], bound::page),
                                   .img = textOf(entry["img"], bound::address),
                                   .time = textOf(entry["time"], bound::figure),
                                   .reply = textOf(entry["reply"], bound::page),
                                   .reimg = textOf(entry["reimg"], bound::address),
                                   .retime = textOf(entry["retime"], bound::figure)});
    }
    return history;
}

std::optional<FeedbackSent> FeedbackSent::decodeReply(const Json& answer)
{
    if (!answer.isObject())
        return std::nullopt;
    // An answer without a code counts as taken. A code that cannot be read as a number becomes 0,
    // which is not 200, and so counts as a refusal.
    if (!answer["code"].isSet() || answer["code"].intOr(0) == success)
        return FeedbackSent{};
    return FeedbackSent{.refused = true, .msg = textOf(answer["msg"], msgLimit)};
}

std::vector<FeedbackBubble> FeedbackHistory::bubbles(const QString& playersFolder, const QString& pictureBase) const
{
    std::vector<FeedbackBubble> shown;
    for (const FeedbackEntry& entry : entries) {
        // A picture hangs on its text: without a reply, `reimg` gives no bubble, and the same
        // holds for `img` without a content.
        if (!entry.reply.isEmpty()) {
            shown.push_back({.isService = true, .text = entry.reply});
            if (!entry.reimg.isEmpty())
                shown.push_back(
                    {.isService = true, .pictureUrl = pictureBase + entry.reimg, .pictureKey = entry.retime});
        }
        if (!entry.content.isEmpty()) {
            shown.push_back({.text = entry.content});
            if (!entry.img.isEmpty())
                shown.push_back({.pictureUrl = playersFolder + entry.img, .pictureKey = entry.time});
        }
    }
    return shown;
}

} // namespace quorvel
