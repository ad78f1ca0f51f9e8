#include "services/Unsettled.h"
#include "driver/Player.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A control's changes, each named by a number, and the server's questions about them, answered as each test says.
struct UnsettledChanges : Journey {
    bool send(int change, bool goesOut = true, bool failsAtOnce = false)
    {
        return unsettled.send(change, [&] {
            ++sent;
            if (failsAtOnce)
                unsettled.unanswered()();
            return goesOut;
        });
    }

    Lifetime screen;
    int sent = 0;
    // Each question asked, with its answer still to give.
    std::vector<std::pair<int, std::function<void(bool)>>> asked;
    std::vector<std::pair<int, bool>> settled;
    Unsettled<int> unsettled{player.services(), screen.owner(),
                             [this](int change, auto told) { asked.emplace_back(change, std::move(told)); },
                             [this](int change, bool went) { settled.emplace_back(change, went); }};
};

TEST_F(UnsettledChanges, AnAnsweredOneOrOneThatNeverWentOutLeavesNothingOwed)
{
    EXPECT_TRUE(send(1));
    unsettled.answered();
    // Down: the owner fails it while it is being sent, and it never went out.
    EXPECT_FALSE(send(2, false, true));
    EXPECT_FALSE(unsettled.owed());
    EXPECT_TRUE(send(3));
    EXPECT_EQ(sent, 3);
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_EQ(unsettled.onItsWay(), 3);
}

TEST_F(UnsettledChanges, OneUnansweredIsAskedAfterAndNothingGoesUntilTheServerHasSaid)
{
    // Out, then failed at once (a reply that cannot be read) or later (the time-out).
    EXPECT_TRUE(send(1, true, true));
    ASSERT_TRUE(unsettled.owed());
    EXPECT_FALSE(send(2));
    // Once signed in again, it is asked after once more; a failed question leaves it owed.
    player.services().signedIn.notify();
    EXPECT_EQ(sent, 1);
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0].first, 1);
    asked[1].second(false);
    asked[0].second(true);
    EXPECT_THAT(settled, ElementsAre(std::pair(1, false)));

    // Known to have gone nowhere, the next one goes. Its own ending is settled by its own question only: the
    // earlier question, answered late, says nothing of it.
    EXPECT_TRUE(send(2));
    unsettled.unanswered()();
    ASSERT_EQ(asked.size(), 4U);
    asked[2].second(true);
    EXPECT_TRUE(unsettled.owed());
    asked[3].second(true);
    EXPECT_THAT(settled, ElementsAre(std::pair(1, false), std::pair(2, true)));
    EXPECT_FALSE(unsettled.owed());
    EXPECT_EQ(sent, 2);
}

TEST_F(UnsettledChanges, NothingIsAskedOnceTheScreenHasGone)
{
    EXPECT_TRUE(send(1));
    unsettled.unanswered()();
    ASSERT_EQ(asked.size(), 1U);
    screen.end();
    player.services().signedIn.notify();
    EXPECT_EQ(asked.size(), 1U);
}

} // namespace
} // namespace quorvel
