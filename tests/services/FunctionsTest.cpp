/*
 * Calls the Functions helpers and the store orders directly and checks what reaches the local
 * server, the simulated phone and the screen. Every test starts in an empty scene without a
 * connection, and those that need the server call connect() first, which opens the socket but does
 * not sign in. The fixture is itself a Lifetime, so listeners and purchases can name it as their
 * owner.
 */
#include "driver/Player.h"
#include "platform/Files.h"
#include "routes/Profile.h"
#include "routes/Settings.h"
#include "support/StubWebServer.h"
#include "wire/Common.pb.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct AnyDialog : Dialog {
    explicit AnyDialog(Services& services) : Dialog(services, "Room") {}
    void onShow(const auto&) {}
};

struct FunctionsTest : Journey, Lifetime {
    FunctionsTest() { player.openEmptyScene(); }

    void connect()
    {
        socketOf(services).OpenAndsetProcesser("127.0.0.1", server.hall.port(), hallOf(services));
        player.wait();
    }

    Services& services = player.services();
    Functions& functions = services.functions;
};

TEST_F(FunctionsTest, WhileTheConnectionIsDownOnlyRoomEntryTellsThePlayer)
{
    // The test never calls connect(), so both requests below meet a closed connection.
    const QString toast = player.text("can_not_connect_to_the_net");
    functions.getUserInfo();
    // Leaves a toast time to appear; without the wait its absence would prove nothing.
    player.wait(500ms);
    EXPECT_FALSE(player.reads(toast));
    functions.QuickGameReq(GameID::DZPK, 1);
    player.wait(500ms);
    EXPECT_TRUE(player.reads(toast));
}

TEST_F(FunctionsTest, RoomEntryCarriesItsValues)
{
    connect();
    functions.EnterGameReq(GameID::ZJH, 2, 300);
    player.wait();
    const auto room =
        server.hall.received(CMD::CLIENT_COMM_USER_LOGIN_ROOM).at(0).read<Common_pb::CommLoginRoom>().value();
    EXPECT_EQ(std::tuple(room.gameid(), room.subgameid(), room.level()), std::tuple(3001, 2, 300));
}

TEST_F(FunctionsTest, AStorePurchaseStartsOnlyFromAnAcceptedOrder)
{
    connect();
    std::vector<PayResult> results;
    // A refusal, a reply that is no JSON and an accepted order, one for each purchase. Only the
    // last may reach the phone, hence the single purchaseAnItem below.
    for (const char* reply : {R"({"code": 201})", "garbage",
                              R"({"code": 200, "data": {"order": "A1", "googleid": "vip", "notifyurl": "u?a=1"}})"}) {
        server.hall.answerNext(CMD::CLIENT_PAYSHOPCONFIG, {Packet(CMD::CLIENT_PAYSHOPCONFIG, reply)});
        services.orders.buy({.goods = {"12", "2"},
                             .paytype = services.orders.storeType(),
                             .owner = this,
                             .onScreen = [&](const PayResult& result) { results.push_back(result); }});
        player.wait(1s);
    }
    EXPECT_THAT(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).at(0).readPHPData(),
                HasText("act=pay.order&gid=12&place=0&paytype=2&type=2"));
    EXPECT_THAT(results, ElementsAre(PayResult::NotPaid, PayResult::NotPaid, PayResult::Paid));
    EXPECT_EQ(player.device.phone.count("purchaseAnItem"), 1);
}

TEST_F(FunctionsTest, BuyingVipNeverLowersAnActiveLevel)
{
    std::vector<Vip> announced;
    services.events.addEventListener(Events::vipinfo, this, [&](const Vip& vip) { announced.push_back(vip); });
    // Level 2 is bought each time. An active level 3 stays, whereas an expired 3, an active 1 and
    // no VIP at all become an active 2. The event is raised even when nothing changes.
    for (const Vip before : {Vip{3, 1}, Vip{3, 0}, Vip{1, 1}, Vip{}}) {
        services.userInfo.vip = before;
        functions.PayVip(2);
    }
    EXPECT_THAT(announced, ElementsAre(Vip{3, 1}, Vip{2, 1}, Vip{2, 1}, Vip{2, 1}));
}

TEST_F(FunctionsTest, APickedPictureGoesOnlyToTheScreenThatAskedForIt)
{
    QStringList profile;
    QStringList form;
    Lifetime own;
    Lifetime feedback;
    const auto pick = [&](const QString& path) {
        player.device.phone.updataIcon.notify(path);
        player.wait();
    };
    // No screen has asked yet, so this picture is lost; it is not kept for the claim that follows.
    pick("nobody");
    functions.waitForPicture(own, [&](const QString& path) { profile.append(path); });
    pick("head");
    // A later claim takes the next one; a dead claimer gets nothing, and nobody else does either.
    functions.waitForPicture(feedback, [&](const QString& path) { form.append(path); });
    // The profile's claim was used up by "head", so this picture reaches the form alone.
    pick("attachment");
    feedback.end();
    // With its claimer ended the picture goes nowhere; it does not fall back to the earlier
    // claimer.
    pick("late");
    EXPECT_THAT(profile, ElementsAre("head"));
    EXPECT_THAT(form, ElementsAre("attachment"));
}

} // namespace
} // namespace quorvel
