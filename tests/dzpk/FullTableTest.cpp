// A full table told by hand: shown down with a side pot, nothing of one seat may lie over another's head, name, chips
// or cards; and the moments of a bet's chip and of a stand-up on turn.
#include "driver/Player.h"
#include "games/dzpk/Decoder.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "server/dzpk/Dealer.h"
#include "stage/Inspection.h"
#include "stage/Widgets.h"
#include "wire/GamePublic.pb.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::dzpk {
namespace {

constexpr int ownSeat = 4;

struct HoldemShowdown : Journey, testing::WithParamInterface<std::tuple<const char*, QSize>> {
    // A table of its own, with nobody else to bet while the test tells the hand.
    HoldemShowdown() : Journey(Deployment{.frame = std::get<1>(GetParam())})
    {
        server.rooms.add({.gameId = 5001, .level = 1, .base = 50, .limitMin = 2000},
                         [](const server::TableSetup& setup) {
                             return std::make_unique<server::dzpk::Dealer>(
                                 setup, server::dzpk::HouseStyle{.bots = 0, .lively = false});
                         });
    }

    Weak<GameScene_dzpk> scene() const { return player.stage.runningScene().as<GameScene_dzpk>(); }
    Uid uidAt(int seat) const { return seat == ownSeat ? player.services().userInfo.uid : Uid(900 + seat); }

    // Every seat taken, the own at the bottom, and a hand on its river with that seat to act.
    void sitAll(int turn = 0)
    {
        player.signInAsGuest(std::get<0>(GetParam()));
        ASSERT_TRUE(player.enterTable(5001, 1, 1));
        ASSERT_TRUE(player.waitUntil([&] { return scene() && scene()->hasJoined(); }, 2s));
        TexasHoldem_pb::UserLoginTableSuccessPB table;
        table.set_tablestatus(TexasHoldem_pb::TABLE_STATUS_BET);
        table.set_bettimeout(15);
        table.set_base(50);
        table.set_currentuser(turn);
        for (const int card : {2, 19, 36, 53, 9})
            table.add_centercarddata(card);
        for (int seat = 0; seat < 9; ++seat) {
            TexasHoldem_pb::UserBasePB& user = seat == ownSeat ? *table.mutable_myinfo() : *table.add_userlist();
            user.set_uid(uidAt(seat));
            user.set_seatid(seat);
            user.set_nickname(QString("Player%1").arg(seat).toStdString());
            // Stacks as long as a table writes them.
            user.set_chip(1'234'567'890 + seat);
            user.set_isplay(1);
        }
        for (const int card : {1, 17})
            table.add_selfcards(card);
        scene()->onLoginSucc(decode(table));
    }

    // All shown down; a side pot of two, paid first, then the main pot of all, which all share, so that every seat's
    // amount won shows at once.
    void showDown()
    {
        GamePublic_pb::TexasFlowPB end;
        end.set_timertime(30);
        for (const int card : {2, 19, 36, 53, 9})
            end.add_centercarddata(card);
        for (int seat = 0; seat < 9; ++seat) {
            GamePublic_pb::TexasUser& user = *end.add_playersettleinfo();
            user.set_userid(uidAt(seat));
            user.set_seatid(seat);
            user.set_cardtype(1 + seat % 9);
            for (const int card : {3 + seat, 20 + seat})
                user.add_cards(card);
            for (const int card : {2, 19, 36, 3 + seat, 20 + seat})
                user.add_endcards(card);
        }
        const auto pool = [&](Chips total, std::vector<int> seats, std::optional<int> winner) {
            GamePublic_pb::TexasBetPool& pot = *end.add_betpoolsettleinfo();
            pot.set_bettotal(total);
            for (const int seat : seats) {
                GamePublic_pb::TexasBetPoolUser& user = *pot.add_pooluserinfo();
                user.set_userid(uidAt(seat));
                user.set_seatid(seat);
                user.set_bet(total / Chips(seats.size()));
                user.set_winlosechip(!winner || seat == winner ? total : -1);
            }
        };
        pool(8'888'888, {0, 1, 2, 3, 4, 5, 6, 7, 8}, std::nullopt);
        pool(1305, {6, 7}, 7);
        scene()->onSocketGameEnd(decode(end));
    }

    // What belongs to the seat at a view, by what it is.
    std::vector<std::pair<QString, Rect>> partsOf(int view)
    {
        std::vector<std::pair<QString, Rect>> parts;
        const auto take = [&](const QString& what, const Node& node) {
            if (node && isInSight(node))
                parts.emplace_back(what, node.boundsInScene());
        };
        const Node seat = player.find(QString("PlayerBase%1").arg(view));
        take("head", seat.find("head"));
        take("name", seat.find("layer_name/nameLbl"));
        take("chips", seat.find("layer_name/jifen"));
        take("tag", seat.find("layer_name/img"));
        take("hand type", player.find(QString("cardType%1").arg(view)));
        for (const CardSprite& card : scene()->holeCards().at(view)) {
            if (card.isVisible())
                parts.emplace_back("cards", card.boundsInScene());
        }
        for (const Node& won : findAll(player.stage, QString("won%1").arg(view)))
            take("amount won", won);
        return parts;
    }

    static std::string where(const Rect& box)
    {
        return QString("(%1,%2 %3x%4)").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
    }

    // Each seat's parts against every other seat's head, name, chips, tag and cards, and its shown cards against its
    // own head, name, chips and tag.
    void expectApart(const QString& moment)
    {
        for (int view = 1; view <= 9; ++view) {
            const auto parts = partsOf(view);
            for (const auto& [what, box] : parts) {
                for (const auto& [whose, covered] : parts) {
                    // The own cards lie at their own place beside the own head.
                    if (what == "cards" && whose != "cards" && whose != "hand type" && view != 5) {
                        EXPECT_FALSE(box.intersects(covered))
                            << qPrintable(moment) << ": the cards of view " << view << " " << where(box)
                            << " lie over its " << qPrintable(whose) << " " << where(covered);
                    }
                }
            }
            for (int other = 1; other <= 9; ++other) {
                if (other == view)
                    continue;
                for (const auto& [what, box] : partsOf(view)) {
                    for (const auto& [whose, covered] : partsOf(other)) {
                        if (whose == "hand type" || whose == "amount won")
                            continue;
                        EXPECT_FALSE(box.intersects(covered))
                            << qPrintable(moment) << ": the " << qPrintable(what) << " of view " << view << " "
                            << where(box) << " lies over the " << qPrintable(whose) << " of view " << other;
                    }
                }
            }
        }
    }

    QString name(const QString& moment) const
    {
        const QSize frame = std::get<1>(GetParam());
        return QString("dzpk_%1_%2_%3x%4").arg(moment, std::get<0>(GetParam())).arg(frame.width()).arg(frame.height());
    }
};

TEST_P(HoldemShowdown, KeepsEachSeatClearOfTheOthersAndNamesThePotBeingPaid)
{
    sitAll();
    // Every seat all in, so that each shows its tag.
    for (int seat = 0; seat < 9; ++seat) {
        scene()->onSocketOperation(
            {.curPlayerId = std::nullopt, .preUserInfo = {.seatId = Seat{seat}, .operateType = 5, .betNum = 100}});
    }
    player.wait(300ms);
    showDown();
    // Swept, turned and named.
    player.wait(1500ms);
    expectApart("the hands shown");
    player.savePicture(name("showdown"));

    // The side pot first, on its way and then landed.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("potPayout"); }, 3s, 20ms));
    player.wait(350ms);
    EXPECT_EQ(player.textOf("potPayout/name"), player.services().texts("side_pot"));
    player.savePicture(name("side_pot"));
    player.wait(800ms);
    expectApart("the side pot won");
    player.savePicture(name("side_pot_won"));

    ASSERT_TRUE(player.waitUntil([&] { return player.sees("potPayout"); }, 3s, 20ms));
    player.wait(350ms);
    EXPECT_EQ(player.textOf("potPayout/name"), player.services().texts("main_pot"));
    // Every amount won at the top of its rise.
    player.wait(1000ms);
    EXPECT_EQ(findAll(player.stage, "won5").size(), 1u);
    expectApart("the main pot won");
    player.savePicture(name("main_pot_won"));
}

// Moments that one shape shows as well as any.
struct HoldemOneShape : HoldemShowdown {};

TEST_P(HoldemOneShape, TheTurnLightLeavesASeatThatStandsUp)
{
    sitAll(2);
    ASSERT_TRUE(player.sees("light"));
    scene()->standUp({.seatId = Seat{6}});
    EXPECT_TRUE(player.sees("light"));
    scene()->standUp({.seatId = Seat{2}});
    EXPECT_FALSE(player.sees("light"));

    // A fold that ends the hand passes the turn to nobody; the folder stands up after it.
    scene()->onSocketOperation({.curPlayerId = Seat{3}, .preUserInfo = {.seatId = Seat{1}, .operateType = 2}});
    ASSERT_TRUE(player.sees("light"));
    scene()->onSocketGiveUp({.nextSeat = std::nullopt, .theSeat = Seat{3}});
    scene()->standUp({.seatId = Seat{3}});
    EXPECT_FALSE(player.sees("light"));
}

TEST_P(HoldemOneShape, ABetFliesAsATokenToThePlatePointWhichThenSaysTheAmount)
{
    sitAll();
    // Seat 0 is drawn at the top right.
    ASSERT_EQ(scene()->getViewIdBySeatId(Seat{0}), 1);
    scene()->onSocketOperation({.balanceBet = 1500,
                                .betTotal = 1500,
                                .curPlayerId = Seat{1},
                                .preUserInfo = {.seatId = Seat{0}, .operateType = 4, .betNum = 1500, .remainNum = 10}});
    // Half the flight, eased in and out: half the way from the seat to the plate's point.
    player.wait(TableCfg::BET_ACT_TIME / 2);
    const std::vector<Node> chips = findAll(player.stage, "JettonSprite");
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips.front().position(), (TableCfg::SEAT_POS[1] + TableCfg::CHIP_BG_POS[1]) / 2);
    // A chip's picture is drawn with its label: chip/<colour>/<label>.
    ASSERT_EQ(chips.front().children().size(), 1u);
    EXPECT_THAT(Picture(chips.front().children().front().state()).picture().toStdString(), testing::EndsWith("/1"));
    EXPECT_FALSE(player.sees("chipBg1"));
    player.wait(TableCfg::BET_ACT_TIME);
    EXPECT_EQ(player.textOf("chipBg1/amount"), player.services().formats.getStringGold(1500, 1));
}

INSTANTIATE_TEST_SUITE_P(One, HoldemOneShape, testing::Values(std::tuple("USA", QSize(1280, 720))));

INSTANTIATE_TEST_SUITE_P(Shapes, HoldemShowdown,
                         testing::Combine(testing::Values("USA", "Thailand"),
                                          testing::Values(QSize(1280, 720), QSize(2160, 1080), QSize(2048, 1536))));

} // namespace
} // namespace quorvel::dzpk
