// What a claim's answer says was credited, read from messages as a hostile server may write them.
#include "routes/Rewards.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <limits>

namespace quorvel {
namespace {

// Decodes the answers to reward claims and checks when an amount is credited, counts as zero or
// makes the whole answer invalid. For task and mail rewards one bad number or one note too many
// refuses everything, since a partly read answer would show a wrong credit. The sign-in, relief
// and tutorial grants take a negative amount as 0 but refuse one above mostChips. Expected results
// are optionals, so that "nothing paid" and "not readable" stay apart.
constexpr qint64 most64 = std::numeric_limits<qint64>::max();
constexpr qint64 least64 = std::numeric_limits<qint64>::min();

// Makes a reply with one note per number, in the given order, and sets no other field.
statusnote_pb::statusnote notesOf(std::initializer_list<qint64> nums)
{
    statusnote_pb::statusnote notes;
    for (const qint64 num : nums)
        notes.add_note()->set_num(num);
    return notes;
}

TEST(Rewards, ChipsOutOfRangeAreNoAmountAndASumNeverOverflows)
{
    // A sum of nullopt means refused. {100, -100} would add up to an acceptable 0, yet is refused
    // for its negative note, so notes are judged one by one and not by their total. Two times
    // most64 does not fit into 64 bits, so the bound has to be checked before adding. No notes at
    // all is a valid answer of 0.
    const struct {
        std::vector<qint64> nums;
        std::optional<Chips> sum;
    } cases[] = {
        {{500, 2500}, 3000},
        {{}, 0},
        {{0, 0}, 0},
        {{mostChips}, mostChips},
        {{mostChips, 1}, std::nullopt},
        {{most64, most64}, std::nullopt},
        {{100, -100}, std::nullopt},
        {{least64}, std::nullopt},
    };
    for (const auto& [nums, sum] : cases) {
        statusnote_pb::statusnote notes;
        for (const qint64 num : nums)
            notes.add_note()->set_num(num);
        const auto rewards = TaskRewards::decode(notes);
        EXPECT_EQ(rewards ? std::optional(rewards->chips) : std::nullopt, sum) << ::testing::PrintToString(nums);
        // A single note must give the same result whether it is read alone or as a list of one.
        if (nums.size() == 1) {
            const auto one = TaskReward::decode(notes.note(0));
            EXPECT_EQ(one ? std::optional(one->chips) : std::nullopt, sum) << nums.front();
        }
    }
    statusnote_pb::statusnote many;
    // The loop runs up to and including mostNotes, which makes one note too many. Such a reply is
    // refused, not shortened.
    for (int note = 0; note <= TaskRewards::mostNotes; ++note)
        many.add_note()->set_num(1);
    EXPECT_FALSE(TaskRewards::decode(many));
}

TEST(Rewards, MailItemsAreBoundedInNumberCountAndText)
{
    // The second item has a count of 0, which is in range and keeps its place in the list.
    statusnote_pb::statusnote reply = notesOf({2, 0});
    const std::string huge = hugeText().toStdString();
    reply.mutable_note(0)->set_note(huge);
    reply.mutable_note(0)->set_img(huge);
    // Bytes that are no UTF-8 are dropped, not shown as something else.
    reply.mutable_note(1)->set_note("gift\xff\xfe");
    const auto rewards = MailRewards::decode(reply);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->items.size(), 2u);
    EXPECT_TRUE(isHugeTextCut(rewards->items[0].prop_name, bound::title));
    EXPECT_TRUE(isHugeTextCut(rewards->items[0].prop_img, bound::address));
    EXPECT_EQ(rewards->items[0].prop_num, 2);
    EXPECT_EQ(rewards->items[1].prop_name, "gift");

    // In the first reply the good item does not save the bad one: -1 refuses both.
    for (const auto& hostile : {notesOf({1, -1}), notesOf({most64}), notesOf({least64})})
        EXPECT_FALSE(MailRewards::decode(hostile)) << hostile.ShortDebugString();
    statusnote_pb::statusnote many;
    // Again one more than allowed, because of the <=.
    for (int item = 0; item <= MailRewards::mostItems; ++item)
        many.add_note()->set_num(1);
    EXPECT_FALSE(MailRewards::decode(many));
    // An empty reply is still an answer, with no items in it.
    EXPECT_EQ(MailRewards::decode(statusnote_pb::statusnote())->items.size(), 0u);
}

TEST(Rewards, GrantsReadTheirChipsInRange)
{
    // This helper and the two after it leave the field unset when given nullopt. That separates a
    // missing amount from a sent 0, which matters to the relief: it reads 0 as a grant of 0 but a
    // missing amount as no grant.
    const auto sign = [](std::optional<qint64> gold) {
        signcfg_pb::Signresult result;
        if (gold)
            result.set_gold(int(*gold));
        const auto reward = SignReward::decode(result);
        return reward ? std::optional(reward->gold) : std::nullopt;
    };
    const auto relief = [](std::optional<qint64> gold) {
        common_php_pb::Brokereward reward;
        if (gold)
            reward.set_gold(*gold);
        const auto grant = ReliefGrant::decode(reward);
        return grant ? std::optional(grant->gold) : std::nullopt;
    };
    const auto tutorial = [](std::optional<qint64> gold) {
        common_php_pb::Newguide reply;
        if (gold)
            reply.set_gold(*gold);
        const auto reward = TutorialReward::decode(reply);
        return reward ? std::optional(reward->gold) : std::nullopt;
    };
    const struct {
        std::optional<qint64> gold;
        std::optional<Chips> signed_, granted, taught;
    } cases[] = {
        {5000, 5000, 5000, 5000},
        // The sign-in paid nothing, which is an answer; the relief granted none and closes; the tutorial ends
        // without a reward.
        {0, 0, 0, 0},
        {-20, 0, 0, 0},
        {std::nullopt, 0, std::nullopt, 0},
        {most64, std::nullopt, std::nullopt, std::nullopt},
        {mostChips + 1, std::nullopt, std::nullopt, std::nullopt},
    };
    // Every row is put to the relief and the tutorial. The signed_ column is compared only where
    // the amount fits into an int, so for most64 its value has no effect.
    for (const auto& [gold, signed_, granted, taught] : cases) {
        const std::string about = gold ? std::to_string(*gold) : "none";
        // The sign-in's chips are 32 bits on the wire: only the amounts that fit are asked of it.
        if (!gold || (*gold >= std::numeric_limits<int>::min() && *gold <= std::numeric_limits<int>::max())) {
            EXPECT_EQ(sign(gold), signed_) << about;
        }
        EXPECT_EQ(relief(gold), granted) << about;
        EXPECT_EQ(tutorial(gold), taught) << about;
    }
}

} // namespace
} // namespace quorvel
