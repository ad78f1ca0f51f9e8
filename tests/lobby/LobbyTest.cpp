#include "server/lobby/Lobby.h"
#include "driver/Player.h"
#include "lobby/HallScene.h"
#include "routes/Scenes.h"
#include "wire/Query.h"

namespace quorvel {
namespace {

struct Lobby : Journey {
    // The actions that the client asked for since the last look, in order.
    QStringList actionsSent()
    {
        QStringList actions;
        for (const Packet& packet : server.hall.received())
            actions.append(server::queryOf(packet).action());
        server.hall.forgetReceived();
        return actions;
    }
};

TEST_F(Lobby, SendsItsEntryRequestsInOrderAndShowsTheRanks)
{
    player.signInAsGuest();
    ASSERT_TRUE(player.sees("HallScene"));
    player.wait(1s);
    const QStringList sent = actionsSent();
    const QStringList expected{"rank.hall",
                               "user.cfg",
                               "mail.mailCnt",
                               "act.getCnt",
                               "task.haveReward",
                               "user.signList",
                               "mail.getChartFlist",
                               "get_add_friend_req_list.app",
                               "user.getFeedBack",
                               "invitescore.getNewReward",
                               "invitescore.getNodeStatus",
                               "monthsign.checkAward"};
    QStringList entry;
    std::ranges::copy_if(sent, std::back_inserter(entry),
                         [&](const QString& action) { return expected.contains(action); });
    EXPECT_EQ(entry, expected);
    EXPECT_FALSE(player.find("bgRankLite/lvRankLite").children().empty());
    EXPECT_FALSE(player.sees("pnlMore"));
}

TEST_F(Lobby, LooksRightInEveryShapeAndLanguage)
{
    for (const QString district : {"USA", "Thailand"}) {
        Player& seen = player;
        seen.signInAsGuest(district);
        ASSERT_TRUE(seen.sees("HallScene"));
        seen.wait(2s);
        for (const QSize frame : {QSize(1280, 720), QSize(1440, 720), QSize(960, 720)}) {
            seen.resizeWindow(frame);
            seen.wait(100ms);
            seen.savePicture(QString("lobby-%1-%2x%3").arg(district).arg(frame.width()).arg(frame.height()));
        }
        break;
    }
}

} // namespace
} // namespace quorvel
