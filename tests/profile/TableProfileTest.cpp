/*
 * Checks the player profile dialog as it opens from a seat at a card table where a scripted bot is
 * the other player. The fixture lays out the path: sitDown() registers the room, signs in and
 * takes a seat, openProfile() taps a head, and strip() reads the row of pictures in the dialog.
 * sitDown() has to come first, because headOf() looks for occupied seats. The tests then compare
 * what the client shows with the server's side, reading its received packets and account balances
 * directly.
 */
#include "driver/Player.h"
#include "features/profile/UserInfoGame.h"
#include "games/zjh/GameScene_jindian.h"
#include "routes/Table.h"
#include "server/Request.h"
#include "server/Table.h"
#include "server/zjh/Dealer.h"
#include "table/GameSceneBase.h"
#include "table/PlayerBase.h"
#include "wire/Commands.h"

#include <QJsonArray>

namespace quorvel {
namespace {

using server::zjh::Betting;
using server::zjh::Dealer;
using server::zjh::HouseStyle;
using server::zjh::Move;

TEST(TableProfileRules, TheFanAndTheFirstFaces)
{
    // The expected values are not mirror images: 19 stands against -15, and 10 against -9. They
    // have to be written out, not derived from one half.
    EXPECT_EQ(UserInfoGame::fanOf(3), (std::vector<double>{-15, 0, 19}));
    EXPECT_EQ(UserInfoGame::fanOf(5), (std::vector<double>{-20, -9, 0, 10, 20}));
    // Sizes on both sides of 3 and 5 give an empty result, so a caller must not index it by the
    // number of items.
    for (const size_t none : {0u, 2u, 4u, 6u})
        EXPECT_TRUE(UserInfoGame::fanOf(none).empty()) << none;
}

// A quiet three-card table with one bot that only calls.
struct TableProfile : Journey {
    void sitDown(const QString& district = "USA")
    {
        // The bot bets at the hand's current multiple and ignores its chips and the random source,
        // so it neither raises nor folds and play stays predictable.
        const auto call = [](const Betting& hand, Chips, server::Random&) {
            return Move{Move::Kind::Bet, hand.multiple(), hand.costAt(hand.turn(), hand.multiple())};
        };
        server.rooms.add({.gameId = 3001, .subGameId = 1, .level = 1, .base = 1000, .limitMin = 20'000},
                         [=](const server::TableSetup& setup) {
                             // The capture is by value, so the factory keeps its own copy of the
                             // strategy and does not refer to a local of sitDown().
                             return std::make_unique<Dealer>(setup,
                                                             HouseStyle{.bots = 1, .lively = false, .strategy = call});
                         });
        player.signInAsGuest(district);
        ASSERT_TRUE(player.enterTable(3001, 1, 1));
        player.wait(2s);
    }

    // The seat of that player, or of somebody else.
    Node headOf(bool own) const
    {
        // An absent seat or another type of view fails the cast, and a uid of 0 is skipped as
        // unoccupied. The last comparison selects the side: with own false, the player's own seat
        // gives true == false and is passed over, while the bot's gives false == false and is
        // returned. With no match the result is an empty Node, which callers assert on.
        for (int view = 0; view < 5; ++view) {
            auto* seat = dynamic_cast<PlayerBase*>(player.find(QString("seat_%1").arg(view)).view());
            if (seat && seat->uid() && (seat->uid() == player.services().userInfo.uid) == own)
                return seat->head();
        }
        return {};
    }

    void openProfile(bool own)
    {
        const Node head = headOf(own);
        ASSERT_TRUE(head);
        player.tap(head);
        player.wait(500ms);
        ASSERT_TRUE(player.sees("UserInfoGame"));
    }

    // The same list holds recent faces on the own profile and props on another player's, so one
    // reader serves both. Order is kept, and entries that need scrolling are included.
    QStringList strip() const
    {
        QStringList pictures;
        for (const Node& cell : player.find<ListView>("lvFace").rows())
            pictures.append(cell.find<Picture>("img").picture());
        return pictures;
    }
};

// The dialog asks for the SVIP level while it is built, and for the record when it is shown: in that order.
TEST_F(TableProfile, AsksWhileBuiltBeforeWhatItsShowingAsks)
{
    sitDown();
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "the own seat" : "another seat");
        // Packets from sitting down or from the previous pass would otherwise be counted with
        // those of this opening.
        server.hall.forgetReceived();
        openProfile(own);
        QStringList actions;
        // Other traffic may arrive in between, so just the two commands of interest are kept, in
        // order of arrival.
        for (const Packet& packet : server.hall.received()) {
            if (packet.cmd() == CMD::SVIP_USER_INFO || packet.cmd() == CMD::CLIENT_GET_OTHER_USERINFO)
                actions.append(server::queryOf(packet).value("act"));
        }
        EXPECT_EQ(actions, (QStringList{"svip.getUserLevel", "user.getUserInfo"}));
        // The level is asked for while the dialog is built, so the next pass needs a newly built
        // one.
        player.services().dialogs.clearDialog(routes::UserInfoGame);
        player.wait(300ms);
    }
}

TEST_F(TableProfile, TheOwnSeatOffersTheRecentFacesNewestFirst)
{
    sitDown();
    openProfile(true);
    EXPECT_FALSE(player.sees("btnAddFriend") || player.sees("btnDelFriend"));
    EXPECT_TRUE(player.reads(player.text("zjh_recently_use_emoji")));
    EXPECT_EQ(strip(), QStringList({"chat/face/15.png", "chat/face/9.png", "chat/face/11.png", "chat/face/8.png",
                                    "chat/face/5.png", "chat/face/2.png", "chat/face/1.png"}));
    // Storage runs from oldest to newest, the reverse of the strip: 15 is stored last and shown
    // first.
    const QJsonArray stored = player.services().gameData.getGameData<Json>("imageFace").value().toArray();
    EXPECT_EQ(stored, QJsonArray({1, 2, 5, 8, 11, 9, 15}));

    server.hall.forgetReceived();
    player.tap(player.find<ListView>("lvFace").rows()[0]);
    player.wait(500ms);
    EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::UserInfoGame));
    // The face went to the table, and is now the newest.
    const QJsonArray after = player.services().gameData.getGameData<Json>("imageFace").value().toArray();
    // The tapped first cell is face 15, already the last one stored. Using it again must leave it
    // in that place.
    EXPECT_EQ(after.last().toInt(), 15);
}

TEST_F(TableProfile, APropIsFreeWhileTheTableSaysSoAndThenChargedOncePerThrow)
{
    sitDown();
    const int free = player.account().freeProps;
    // The free throw below needs at least one free prop, and the count afterwards is compared with
    // free - 1.
    ASSERT_GT(free, 0);
    openProfile(false);
    EXPECT_TRUE(player.sees("btnAddFriend"));
    EXPECT_EQ(strip().size(), UserInfoGame::propCount);
    EXPECT_EQ(strip().first(), "image/game_image_1.png");
    // More props than fit: the strip shows whole cells, and the rest scroll in.
    const ListView row = player.find<ListView>("lvFace");
    const double spacing = row.get("spacing").toDouble();
    // N whole cells of width w with gaps s take N*w + (N-1)*s. Adding one more gap makes that
    // N*(w+s), so the remainder must be 0. For instance, four cells of 60 with gaps of 10 take
    // 270, and 280 is 4 * 70.
    EXPECT_DOUBLE_EQ(std::fmod(row.width() + spacing, row.rows()[0].width() + spacing), 0);
    EXPECT_TRUE(player.reads(player.text("zjh_free_magic_emoji", free)));
    const Chips before = player.account().money();
    player.tap(player.find<ListView>("lvFace").rows()[2]);
    player.wait(300ms);
    EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::UserInfoGame));
    EXPECT_EQ(player.account().money(), before);
    EXPECT_EQ(player.account().freeProps, free - 1);

    // With no free props left on the account, the next throw is a charged one. The free throw cost
    // nothing, so the earlier balance still serves as the starting point.
    player.account().freeProps = 0;
    openProfile(false);
    // A second tap finds the dialog gone: one throw, one fee, and the house holds it.
    const Chips house = server.accounts.house().money();
    // The point is taken before the first tap, because the cell can't be looked up once the dialog
    // has closed.
    const Point cell = player.find<ListView>("lvFace").rows()[0].boundsInScene().center();
    player.tapAt(cell);
    player.tapAt(cell);
    player.wait(300ms);
    // Two charged throws would show as 200 here. The house gains exactly what the player loses.
    EXPECT_EQ(player.account().money(), before - 100);
    EXPECT_EQ(server.accounts.house().money(), house + 100);
    // Whatever the second tap met under the closed dialog.
    player.services().dialogs.CleanupAllDialog();
    player.wait(300ms);
    // The throw's broadcast told the table that none is free any more.
    openProfile(false);
    EXPECT_TRUE(player.reads(player.text("zjh_cost_magic_emoji", 100)));
}

TEST_F(TableProfile, ADoubleTapOnTheTablesFriendRequestSendsOneAndPaysOnce)
{
    sitDown();
    const Node head = headOf(false);
    ASSERT_TRUE(head);
    Uid bot = 0;
    // sendAddFriend() takes a uid, while headOf() gives a node, so the seats are searched again
    // for the one that owns that head.
    for (int view = 0; view < 5; ++view) {
        auto* seat = dynamic_cast<PlayerBase*>(player.find(QString("seat_%1").arg(view)).view());
        if (seat && seat->head() == head)
            bot = seat->uid();
    }
    const Chips before = player.account().money();
    const auto table = player.services().stage.runningScene().as<GameSceneBase>();
    ASSERT_TRUE(table);
    server.hall.forgetReceived();
    // There is no wait between the two calls, so the second is made while the first is still
    // unanswered.
    table->sendAddFriend(bot);
    table->sendAddFriend(bot);
    player.wait(300ms);
    // One request at the server means the second was held back by the client, not merely refused a
    // fee.
    EXPECT_EQ(server.hall.received(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ).size(), 1u);
    EXPECT_EQ(player.account().money(), before - server::Table::friendRequestFee);
    // Once the table has told of it, the next request goes: the table answers it without a second fee.
    table->sendAddFriend(bot);
    player.wait(300ms);
    // The received packets were not cleared in between, so 2 is the running total. The balance is
    // still measured from before the first request.
    EXPECT_EQ(server.hall.received(CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ).size(), 2u);
    EXPECT_EQ(player.account().money(), before - server::Table::friendRequestFee);
}

// The parameter is the district handed to sitDown().
struct TableLooks : TableProfile, ::testing::WithParamInterface<const char*> {};

TEST_P(TableLooks, TheTableProfileWithABestHandInEachLanguage)
{
    sitDown(GetParam());
    // The canned reply has to be in place before the dialog opens, since showing the dialog sends
    // this request.
    server.hall.onAction("user.getUserInfo", [](const server::Request& request) {
        const QJsonObject data{{"nick", "สมชาย ใจดี"},
                               {"region", 4},
                               {"gold", 2500000},
                               {"sex", 1},
                               {"signature", "GG!"},
                               {"playcnt", 4321},
                               {"winpercent", "52%"},
                               {"isFriend", 1},
                               {"maxcards", QJsonArray{49, 50, 51}},
                               {"vip", QJsonObject{{"level", 1}, {"valid", 1}}},
                               {"svip", QJsonObject{{"level", 2}}}};
        request.player.send(server::jsonPacket(CMD::SERVER_GET_OTHER_USERINFO, {{"code", 200}, {"data", data}}));
    });
    openProfile(false);
    // These checks follow from the reply: isFriend 1 swaps the add button for the delete button,
    // the three maxcards give three children in the panel, and the svip level brings up the mark.
    EXPECT_TRUE(player.sees("imgBestHand") && player.sees("btnDelFriend") && !player.sees("btnAddFriend"));
    EXPECT_EQ(player.find("pnlCards").children().size(), 3u);
    EXPECT_TRUE(player.sees("UserInfoGame/svipMark"));
    player.savePicture(QString("profile-table-other-%1").arg(GetParam()));
    player.tap("UserInfoGame/btnClose");
    player.wait(300ms);
    openProfile(true);
    player.savePicture(QString("profile-table-own-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, TableLooks, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
