/*
 * Plays the phone's side: reports are sent through the scripted shell, and the tests look at what
 * the client makes of them. Network reports are judged by the heartbeats and logins that reach the
 * server, the others by events and toasts.
 */
#include "core/Events.h"
#include "driver/Player.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct PhoneReports : Journey {
    PhoneReports()
    {
        player.signInAsGuest();
        // The guest's own sign-in would otherwise count as a login in the tests.
        server.hall.forgetReceived();
    }

    ScriptedShell& phone() { return player.device.phone; }
    size_t received(Command command) const { return server.hall.received(command).size(); }
};

TEST_F(PhoneReports, TheSameNetworkIsOnlyCheckedWhileANewOneOrALossConnectsAfresh)
{
    // Two reports close together are each looked at when their own half second is over.
    phone().netChanged.notify("1");
    player.wait(300ms);
    phone().netChanged.notify("1");
    // The first report is now 499 ms old and the second 199 ms. One more millisecond brings the
    // first check, and another 300 ms the second, at 800 ms.
    player.wait(199ms);
    EXPECT_EQ(received(CMD::HEART_MSG), 0);
    player.wait(1ms);
    EXPECT_EQ(received(CMD::HEART_MSG), 1);
    player.wait(300ms);
    EXPECT_EQ(received(CMD::HEART_MSG), 2);
    EXPECT_EQ(received(CMD::CLIENT_LOGIN), 0);

    // Set before the report, which says that there is a network but not which kind.
    phone().network = NetType::Mobile;
    phone().netChanged.notify("1");
    player.wait(3s);
    EXPECT_EQ(received(CMD::CLIENT_LOGIN), 1);

    // A loss leaves the remembered kind alone, so mobile data coming back is the same network.
    phone().netChanged.notify("0");
    player.wait(3s);
    // The count runs on from the login before, so 2 means one new login.
    EXPECT_EQ(received(CMD::CLIENT_LOGIN), 2);
    server.hall.forgetReceived();
    phone().netChanged.notify("1");
    player.wait(500ms);
    EXPECT_EQ(received(CMD::HEART_MSG), 1);
    EXPECT_EQ(received(CMD::CLIENT_LOGIN), 0);

    // A text that is neither "0" nor "1" must not cause a login.
    phone().netChanged.notify("maybe");
    player.wait(3s);
    EXPECT_EQ(received(CMD::CLIENT_LOGIN), 0);
}

TEST_F(PhoneReports, ReportsBecomeEventsAndOnlyASavedPictureIsToasted)
{
    QStringList heard;
    const Lifetime table;
    EventMgr& events = player.services().events;
    events.addEventListener(Events::battery, table,
                            [&](const Json& data) { heard.append("battery " + data.encode()); });
    events.addEventListener(Events::location, table,
                            [&](const Json& data) { heard.append("location " + data.encode()); });
    phone().updateBattery.notify(Json(QJsonObject{{"level", 80}}));
    phone().updateLocation.notify(Json(QJsonArray{13.7, 100.5}));
    // There is no wait before this check, so the events must arrive while the phone is still
    // reporting.
    EXPECT_THAT(heard, ElementsAre(R"(battery {"level":80})", "location [13.7,100.5]"));

    // The failure comes first: after a success, a toast still on show would spoil the check that
    // there is none.
    phone().saveImgRuselt.notify("fail");
    player.wait();
    EXPECT_FALSE(player.sees("Toast"));
    phone().saveImgRuselt.notify("success");
    player.wait();
    EXPECT_TRUE(player.reads(player.text("Share_String4")));
}

} // namespace
} // namespace quorvel
