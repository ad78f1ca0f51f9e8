/*
 * Reads the amounts credited by claims, with two ways to treat a bad one. Task and mail claims
 * turn a negative amount into no record at all, while sign-in, relief and tutorial count it as 0.
 * Callers must keep an empty result apart from a record of 0 chips.
 */
#include "routes/Rewards.h"

#include "routes/Read.h"

#include <algorithm>

namespace quorvel {

std::optional<TaskReward> TaskReward::decode(const Message& note)
{
    const auto chips = chipsIn(note.num());
    if (!chips)
        return std::nullopt;
    return TaskReward{*chips};
}

std::optional<TaskRewards> TaskRewards::decode(const Message& notes)
{
    if (notes.note_size() > mostNotes)
        return std::nullopt;
    Chips sum = 0;
    for (const statusnote_pb::notes& note : notes.note()) {
        const auto chips = chipsIn(note.num());
        // Compared with the room left, so the sum never passes `mostChips`. With 900 trillion
        // summed and a note of 200 trillion, only 100 trillion are left, and the whole reply gives
        // nothing.
        if (!chips || *chips > mostChips - sum)
            return std::nullopt;
        sum += *chips;
    }
    return TaskRewards{sum};
}

std::optional<MailRewards> MailRewards::decode(const Message& reply)
{
    if (reply.note_size() > mostItems)
        return std::nullopt;
    MailRewards rewards;
    for (const statusnote_pb::notes& note : reply.note()) {
        const auto count = chipsIn(note.num());
        // One bad count discards the items already read, so a partial list is never returned.
        if (!count)
            return std::nullopt;
        rewards.items.push_back({.prop_name = textOf(note.note(), bound::title),
                                 .prop_img = textOf(note.img(), bound::address),
                                 .prop_num = *count});
    }
    return rewards;
}

std::optional<SignReward> SignReward::decode(const Message& result)
{
    // A claim of a day already taken is answered without chips: an answer all the same, that nothing was paid.
    return SignReward{std::max(result.gold(), 0)};
}

std::optional<ReliefGrant> ReliefGrant::decode(const Message& reward)
{
    if (!reward.has_gold())
        return std::nullopt;
    // Raised to 0 before the range check: -5 gives a grant of 0, and only an amount above
    // `mostChips` is refused here.
    const auto gold = chipsIn(std::max<qint64>(reward.gold(), 0));
    if (!gold)
        return std::nullopt;
    return ReliefGrant{*gold};
}

std::optional<TutorialReward> TutorialReward::decode(const Message& reply)
{
    const auto gold = chipsIn(std::max<qint64>(reply.gold(), 0));
    if (!gold)
        return std::nullopt;
    return TutorialReward{*gold};
}

} // namespace quorvel
