/*
 * Builds the mailbox's records from its message: each letter or notice is decoded by itself, then
 * collected into one of two lists. Unusable numbers are clamped and long texts cut, so no entry is
 * dropped for its values.
 */
#include "routes/Mail.h"

#include "routes/Read.h"

#include <algorithm>

namespace quorvel {
namespace {

// Read no further than a character past what is shown (`most` characters, each of up to two UTF-16 units), and cut
// as a label would, with its mark.
QString shown(const std::string& bytes, int most)
{
    // For a title `most` is 100, so up to 202 units are read. A hundred characters of two units
    // fill 200; the spare two let a 101st through, by which `boundText` can tell that the text was
    // too long.
    return boundText(textOf(bytes, 2 * qsizetype(most) + 2), most);
}

} // namespace

std::optional<MailRecord> MailRecord::decode(const Message& message)
{
    return MailRecord{.id = message.id(),
                      .type = message.type(),
                      .read = message.read() != 0,
                      .isReward = message.isreward() == 1,
                      .prop_img = textOf(message.prop_img(), bound::address),
                      .prop_num = std::clamp<qint64>(message.prop_num(), 0, mostChips),
                      .title = shown(message.title(), longestTitle),
                      .content = shown(message.content(), longestShownText),
                      .msgtype = message.msgtype(),
                      .timestamp = std::max<qint64>(message.timestamp(), 0)};
}

bool MailList::waitsToBeClaimed(int id) const
{
    // Searches the letters only: a notice with the same id doesn't count, and an unknown id gives
    // false.
    return std::ranges::any_of(mails, [id](const MailRecord& mail) { return mail.id == id && mail.isReward; });
}

std::optional<MailList> MailList::decode(const Message& list)
{
    // The flags come from the message's own counts, not from the rows kept below.
    MailList read{.unreadMail = list.msgcnt() > 0,
                  .unreadNotices = list.noticecnt() > 0,
                  .anyToClaim = list.rewardcnt() > 0,
                  .anyToDelete = list.quickdelcnt() > 0};
    const auto take = [](const auto& messages, std::vector<MailRecord>& into) {
        for (const mail_pb::msg& message : messages) {
            // The limit holds for each list separately.
            if (into.size() == size_t(mostRows))
                return;
            if (const auto record = MailRecord::decode(message))
                into.push_back(*record);
        }
    };
    take(list.msg_list(), read.mails);
    take(list.notice_list(), read.notices);
    return read;
}

} // namespace quorvel
