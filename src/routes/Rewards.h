// What the server says it has just credited, read from the messages that answer a claim.
#pragma once

#include "base/Types.h"
#include "core/UserInfo.h"
#include "wire/common_php.pb.h"
#include "wire/signcfg.pb.h"
#include "wire/statusnote.pb.h"

#include <optional>
#include <vector>

namespace quorvel {

// The chips of one claimed task, from the `num` of its note. Nothing for chips out of range.
struct TaskReward {
    using Message = statusnote_pb::notes;
    Chips chips = 0;

    bool operator==(const TaskReward&) const = default;
    static std::optional<TaskReward> decode(const Message& note);
};

// The chips of every task claimed at once, added up. Nothing when a note's chips are out of range, there are more
// notes than tasks could be, or the sum is past the most chips.
struct TaskRewards {
    using Message = statusnote_pb::statusnote;
    static constexpr int mostNotes = 1000;
    Chips chips = 0;

    bool operator==(const TaskRewards&) const = default;
    static std::optional<TaskRewards> decode(const Message& notes);
};

// The items that a claim of mail attachments gave, each with its picture and count; every entry is one, with or
// without a text. Nothing for more entries than a mailbox holds or a count out of range.
struct MailRewards {
    using Message = statusnote_pb::statusnote;
    static constexpr int mostItems = 200;
    std::vector<RewardItem> items;

    static std::optional<MailRewards> decode(const Message& reply);
};

// The chips of the daily sign-in; none when it paid nothing.
struct SignReward {
    using Message = signcfg_pb::Signresult;
    Chips gold = 0;

    bool operator==(const SignReward&) const = default;
    static std::optional<SignReward> decode(const Message& result);
};

// The chips that the bankruptcy relief granted. A grant always names them: without, it granted nothing. Fewer than
// none count as none.
struct ReliefGrant {
    using Message = common_php_pb::Brokereward;
    Chips gold = 0;

    bool operator==(const ReliefGrant&) const = default;
    static std::optional<ReliefGrant> decode(const Message& reward);
};

// The chips of the tutorial's reward: 0 when it gave none (fewer than none count as none).
struct TutorialReward {
    using Message = common_php_pb::Newguide;
    Chips gold = 0;

    bool operator==(const TutorialReward&) const = default;
    static std::optional<TutorialReward> decode(const Message& reply);
};

} // namespace quorvel
