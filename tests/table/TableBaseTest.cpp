/*
 * Plays what the tables have in common through the client's screens against the local server: a
 * guest signs in, enters a table, then taps, types and waits, and the tests look at what is shown.
 * What no tap can bring about goes through the services, as device events or calls on the running
 * scene. Some tests also script the hall's answers or read the packets it received.
 */
#include "driver/Player.h"
#include "routes/Scenes.h"
#include "routes/Table.h"
#include "server/Request.h"
#include "table/GameSceneBase.h"
#include "wire/Commands.h"
#include "wire/Packet.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {

// The pieces that every table shares, at a three-card table of the local server.
struct TableBase : Journey {
    void join(int subGameId)
    {
        player.signInAsGuest();
        ASSERT_TRUE(player.enterTable(3001, subGameId, 1));
        player.wait(3s);
    }
    void openChat()
    {
        player.tap("Button_chat");
        player.wait(300ms);
    }
};

TEST_F(TableBase, SaysATextThatComesBackToTheSeatAndTheRecord)
{
    join(1);
    openChat();
    player.tap("Button_talk");
    // The box is still empty, so this must bring the complaint and leave the panel open for the
    // typing that follows.
    player.tap("Button_send");
    EXPECT_TRUE(player.reads(player.text("cannot_be_empty")));

    player.type("TextField_shuru", "<b>hello</b> %s");
    player.tap("Button_send");
    player.wait(300ms);
    // Shown as typed, markup and places included.
    EXPECT_TRUE(player.reads("<b>hello</b> %s"));
    EXPECT_FALSE(player.sees("ChatLayer/bg"));

    // Once the bubble has gone the line stays in the record.
    player.wait(3s);
    // The bubble has to be gone first, or the later look at the record could be satisfied by the
    // bubble's text.
    EXPECT_FALSE(player.reads("<b>hello</b> %s"));
    openChat();
    player.tap("Button_jilu");
    player.wait(100ms);
    EXPECT_TRUE(player.reads("<b>hello</b> %s"));
    player.savePicture("table-chat-record");
}

TEST_F(TableBase, AddressesAnotherPlayerByName)
{
    join(1);
    openChat();
    player.tap("Button_talk");
    player.tap("Button_siliao");
    // Makes sure that the list has a row before the first one is taken.
    ASSERT_FALSE(player.sees("Label_noPlayer"));
    player.tap(player.allInSight("ListView_players/playerRow").front());
    EXPECT_TRUE(player.services().stage.runningScene().node().find<EditBox>("TextField_shuru").text().startsWith('@'));
}

TEST_F(TableBase, TheBackKeyClosesADialogAndTheChatPanelAsksInAHandAndLeavesOtherwise)
{
    join(1);
    openChat();
    ASSERT_TRUE(player.sees("ChatLayer/bg"));
    // The first press closes only the panel: no question appears and the player stays at the
    // table.
    player.pressBack();
    player.wait(300ms);
    EXPECT_FALSE(player.sees("ChatLayer/bg"));
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_TRUE(player.services().isAtTable());

    player.pressBack();
    ASSERT_TRUE(player.reads(player.text("leave_the_room_tips")));
    // The second press on the question closes it as a refusal would, and does not leave.
    player.pressBack();
    EXPECT_FALSE(player.sees("TipsDialogS"));

    // Folding is offered on every turn.
    ASSERT_TRUE(player.waitUntil(
        [this] { return player.canTap("Panel_game_btn/Button_qipai") || player.canTap("Panel_other/Button_qipai"); },
        20s));
    // The fold button stands in either of two panels, so the one that can be tapped at the moment
    // is used.
    player.tap(player.canTap("Panel_game_btn/Button_qipai") ? "Panel_game_btn/Button_qipai"
                                                            : "Panel_other/Button_qipai");
    // Having folded, the player is no longer held by the hand, and the same key goes to the hall
    // without asking.
    player.pressBack();
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_EQ(player.opened.last(), routes::HallScene.path);
}

TEST_F(TableBase, TheClockTurnsAMinuteAfterTheTableWasBuiltAndNotOnTheMinute)
{
    player.signInAsGuest();
    // Set between signing in and entering, which is why join() is not used. From 9:59:30 the first
    // wait ends at about 10:00:25 with the old minute still shown; the second passes 10:00:30, a
    // full minute after the table was built.
    clock.setWallTime(QDateTime(QDate(2026, 3, 14), QTime(9, 59, 30)));
    ASSERT_TRUE(player.enterTable(3001, 1, 1));
    const auto shown = [this] { return player.textOf("layer_batteryInfo/clock"); };
    EXPECT_EQ(shown(), "09:59");
    // Past ten o'clock, but not yet a minute after the table was built.
    player.wait(55s);
    EXPECT_EQ(shown(), "09:59");
    player.wait(6s);
    EXPECT_EQ(shown(), "10:00");
}

TEST_F(TableBase, TheBatteryReportsMoveTheFillOfTheTableThatIsThereEvenAfterAChangeOfTable)
{
    join(1);
    const auto report = [this](const QString& level) {
        player.services().events.dispatchEvent(Events::battery, Json(QJsonValue(level)));
    };
    const auto fill = [this] { return player.find("layer_batteryInfo/battery").scaleX(); };
    EXPECT_EQ(fill(), 1);
    report("57");
    EXPECT_DOUBLE_EQ(fill(), 0.57);
    // A report that is no number leaves the fill where it was.
    report("charging");
    EXPECT_DOUBLE_EQ(fill(), 0.57);

    const Weak<Scene> first = player.services().stage.runningScene();
    player.services().stage.runningScene().as<GameSceneBase>()->SendChangeTable();
    ASSERT_TRUE(player.waitUntil(
        [&] {
            // While no scene is running the pointer is null, which would also differ from the
            // first scene, so a running one is required as well.
            return player.services().stage.runningScene() &&
                   player.services().stage.runningScene().get() != first.get();
        },
        5s));
    player.wait(1s);
    // The first table had stood at 0.57, so 0.2 shows that the report reached the new one.
    report("20");
    EXPECT_DOUBLE_EQ(fill(), 0.2);
}

TEST_F(TableBase, TheMenuWaitsUntilItHasSettledAndACancelledQuestionKeepsThePlayerInTheHand)
{
    join(1);
    player.tap("Button_xiala");
    // Slid in, but not yet settled.
    player.wait(450ms);
    // Tapped too early, the button must do nothing and the menu must stay; the same tap 100 ms
    // later closes the menu and asks.
    player.tap("Button_set");
    ASSERT_TRUE(player.services().dialogs.isDialogExist(routes::MenuLayer));
    player.wait(100ms);
    player.tap("Button_set");
    EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::MenuLayer));
    ASSERT_TRUE(player.reads(player.text("stand_up_tips")));
    player.tap("btn22");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_TRUE(player.services().stage.runningScene().as<GameSceneBase>()->isInRunningHand());
}

TEST_F(TableBase, OpensTheHandRanksOfItsVariantAndDestroysThemOnClosing)
{
    for (const auto& [variant, route] :
         {std::pair{1, routes::PaiXingLayer}, {2, routes::PaiXingLayer}, {3, routes::TSPaiXingLayer}}) {
        SCOPED_TRACE(variant);
        // One sign-in serves all three rounds, as each ends by leaving its table.
        if (variant == 1)
            player.signInAsGuest();
        ASSERT_TRUE(player.enterTable(3001, variant, 1));
        player.tap("Button_xiala");
        player.wait(600ms);
        player.tap("Button_paixing");
        EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::MenuLayer));
        ASSERT_TRUE(player.services().dialogs.isDialogExist(route));
        // A tap near the screen's edge closes the ranks; the dialog must then no longer exist, not
        // merely be hidden.
        player.tapAt({640, 20});
        EXPECT_FALSE(player.services().dialogs.isDialogExist(route));
        player.tap("Button_xiala");
        player.wait(600ms);
        player.tap("Button_back");
        // The question comes up only at times, so it is confirmed if it is there; the next round
        // has to enter from outside a table.
        if (player.sees("TipsDialogS"))
            player.tap("btn21");
        player.wait(1s);
    }
}

TEST_F(TableBase, TheHornButtonOpensTheHornWithACountAndSaysSoWithoutOne)
{
    join(1);
    const QString none = player.text("do_not_hava_speakers");
    enum class Shown { Horn, NoHorns, Nothing };
    struct Case {
        const char* name;
        std::function<void(const server::Request&)> answer;
        Shown shown;
    };
    // A count of 0 and a reply without a count both mean no horns and say so. A refused or failed
    // request shows neither the horn nor that message.
    const Case cases[] = {
        {"two",
         [](const auto& request) {
             request.reply(QJsonObject{{"info", QJsonObject{{"num", 2}}}});
         },
         Shown::Horn},
        {"none",
         [](const auto& request) {
             request.reply(QJsonObject{{"info", QJsonObject{{"num", 0}}}});
         },
         Shown::NoHorns},
        {"no count",
         [](const auto& request) {
             request.reply(QJsonObject{{"info", QJsonObject{}}});
         },
         Shown::NoHorns},
        {"refused", [](const auto& request) { request.refuse(500); }, Shown::Nothing},
        {"failed", [](const auto& request) { request.fail(); }, Shown::Nothing},
    };
    for (const auto& [name, answer, shown] : cases) {
        SCOPED_TRACE(name);
        server.hall.onAction("prop.getPropInfo", answer);
        openChat();
        player.tap("Button_laba");
        player.wait(100ms);
        EXPECT_EQ(player.sees("LabaLayer"), shown == Shown::Horn);
        EXPECT_EQ(player.reads(none), shown == Shown::NoHorns);
        player.wait(300ms);
        // The horn takes the panel's place; otherwise it stays.
        EXPECT_EQ(player.sees("ChatLayer/bg"), shown != Shown::Horn);
        // Puts the screen back for the next case: a message still fading would be read as that
        // case's own, and a panel left open is closed by a tap beside it before openChat() runs
        // again.
        player.services().dialogs.CloseAllDialog();
        player.wait(3s);
        if (player.sees("ChatLayer/bg"))
            player.tapAt({1200, 360});
        player.wait(300ms);
    }
}

TEST_F(TableBase, EachLocationReportGoesToTheTableAndOneWithoutAConnectionIsToldAndLost)
{
    join(1);
    Services& services = player.services();
    const auto report = [&services](const QString& location) {
        services.events.dispatchEvent(Events::location, Json(QJsonValue(location)));
    };
    // Collects the broadcasts that the hall received. Each must parse and carry code 2; one that
    // does not parse adds an empty string, so the comparison of the lists fails too.
    const auto sent = [this] {
        QStringList infos;
        for (const Packet& packet : server.hall.received(CMD::CLIENT_SENDBROADCAST_INFO)) {
            const auto message = packet.read<PrivateConfig_pb::BroadClientInfo>();
            EXPECT_TRUE(message && message->code() == 2);
            infos.append(message ? QString::fromStdString(message->info()) : QString());
        }
        return infos;
    };
    // Drops what joining sent, so that only the reports below are compared.
    server.hall.forgetReceived();
    report("13.7,100.5");
    // An empty location is not sent on: three reports make two packets.
    report("");
    report("13.8,100.6");
    player.wait(100ms);
    const QString uid = QString::number(services.userInfo.uid);
    EXPECT_EQ(sent(), QStringList({R"({"location":"13.7,100.5","uid":)" + uid + "}",
                                   R"({"location":"13.8,100.6","uid":)" + uid + "}"}));

    socketOf(services).ExitSocket();
    // The flag is cleared along with the closed socket, so the client takes itself to be offline
    // when the report comes.
    services.userInfo.isConnect = false;
    server.hall.forgetReceived();
    report("13.9,100.7");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("can_not_connect_to_the_net")));
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
} // namespace quorvel
