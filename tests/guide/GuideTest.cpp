#include "driver/Player.h"
#include "routes/Engagement.h"
#include "routes/Scenes.h"

namespace quorvel {
namespace {

using ::testing::Contains;
using ::testing::Not;

struct Onboarding : Journey {
    QStringList pending() const
    {
        QStringList steps;
        for (const Json& step : player.services().gameData.getData("GuideMsg").items())
            steps.append(step.text());
        return steps;
    }

    void saveSteps(const QStringList& steps) const
    {
        player.services().gameData.setData("GuideMsg", Json(QJsonArray::fromStringList(steps)));
    }

    void enterLobbyAgain()
    {
        player.services().app.enterScene(routes::HallScene);
        player.wait(1s);
    }
};

TEST_F(Onboarding, StartsWithTheGiftAndIsMadeOnlyOnceALogin)
{
    player.startAtLogin();
    player.tap("btnGuess");
    player.wait(1s);
    ASSERT_TRUE(player.sees("RegistReward"));
    EXPECT_EQ(pending(), QStringList({"calendar", "train"}));

    // The newcomer list was asked for while the connection was down: the chain is empty, and not finished.
    saveSteps({});
    enterLobbyAgain();
    EXPECT_FALSE(player.sees("RegistReward"));
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(Onboarding, AnUnfinishedChainGoesOnAtTheNextVisitWithoutItsFinishedSteps)
{
    player.signInAsGuest();
    saveSteps({"calendar", "train"});
    enterLobbyAgain();
    EXPECT_THAT(player.opened, Contains(QString(routes::CalendarSignView.path)));
    EXPECT_EQ(pending(), QStringList({"train"}));
    EXPECT_FALSE(player.sees("RegistReward"));
}

TEST_F(Onboarding, NothingStartsAwayFromTheLobby)
{
    player.signInAsGuest();
    saveSteps({"calendar"});
    ASSERT_TRUE(player.enterTable(4001, 1, 1));
    // The lobby may have opened the day's calendar by itself; the chain opens nothing at the table.
    const QStringList before = player.opened;
    player.services().guide->continueGuide();
    EXPECT_THAT(player.opened.mid(before.size()), Not(Contains(QString(routes::CalendarSignView.path))));
    EXPECT_EQ(pending(), QStringList({"calendar"}));
}

} // namespace
} // namespace quorvel
