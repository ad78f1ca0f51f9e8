/*
 * Checks the seven-day sign-in dialog, first the plain rule that gives a cell its state, then the
 * whole dialog as a player uses it. The dialog tests open it over the lobby, tap a cell or the
 * button, let time pass, and compare what is on screen with the account's money and the number of
 * claims sent. Server and account live as long as the test, so a second opening sees what the
 * first one claimed. A canned card has to be queued before the opening that reads it.
 */
#include "driver/InLobby.h"
#include "features/sign/SignView.h"
#include "routes/Engagement.h"
#include "server/engagement/Engagement.h"
#include "wire/Commands.h"
#include "wire/signcfg.pb.h"

namespace quorvel {
namespace {

using State = SignView::CellState;

// The count of days includes today: at 3, cells 1 and 2 are Earlier, cell 3 is Today or, once
// received, ClaimedToday, and 4 to 7 are Later. At 9 no cell is today's, so all seven are Earlier.
TEST(SevenDayCells, ShowThePlaceOfEachCellAgainstToday)
{
    struct Case {
        int days;
        bool received;
        std::array<State, 7> cells;
    };
    const State E = State::Earlier, C = State::ClaimedToday, T = State::Today, L = State::Later;
    for (const Case& c : {Case{3, false, {E, E, T, L, L, L, L}}, Case{3, true, {E, E, C, L, L, L, L}},
                          Case{9, false, {E, E, E, E, E, E, E}}, Case{1, false, {T, L, L, L, L, L, L}}}) {
        // Cells count from 1 and the array from 0, hence the cell - 1 below.
        for (int cell = 1; cell <= 7; ++cell)
            EXPECT_EQ(SignView::stateOf(cell, c.days, c.received), c.cells[cell - 1]) << c.days << " " << cell;
    }
}

struct SevenDays : InLobby {
    void open() { openOnLobby(routes::SignView, {}, 300ms); }
    // Runs on across openings of the dialog, so a test that claims in two of them expects 2.
    int claimsSent() const { return int(sent(CMD::CLIENT_SIGN_GET_JIANG)); }
};

// The district alone turns the cells' texts to Thai and gives the card its own prizes.
struct SevenDaysInThai : SevenDays {
    QString district() const override { return "Thailand"; }
};

TEST_F(SevenDays, TodaysCellClaimsOncePaysOnceAndTheDialogClosesItself)
{
    open();
    EXPECT_TRUE(player.reads("1,000"));
    EXPECT_TRUE(player.sees("PrizeNode1/prizeBtn/Image_tip"));
    EXPECT_FALSE(player.sees("PrizeNode2/prizeBtn/Image_tip"));
    // The claimable mark keeps clear of the day's label.
    EXPECT_FALSE(player.find("PrizeNode1/prizeBtn/dayTxt")
                     .boundsInScene()
                     .intersects(player.find("PrizeNode1/prizeBtn/Image_tip").boundsInScene()));
    player.savePicture("sign-today");
    const Chips before = player.account().money();
    player.tap("PrizeNode1/prizeBtn");
    // A second tap, on the cell or the button, finds nothing to press.
    EXPECT_FALSE(player.canTap("PrizeNode1/prizeBtn"));
    EXPECT_FALSE(player.canTap("gotAllBtn"));
    // Long enough for the reply, yet short of closingDelay, so the celebration can still be read.
    player.wait(100ms);
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_EQ(player.account().money(), before + 1'000);
    EXPECT_TRUE(player.reads(player.text("get_chips", "1,000")));
    // The close button is inert while the claim from the cell celebrates.
    EXPECT_FALSE(player.canTap("close"));
    player.wait(SignView::closingDelay);
    EXPECT_FALSE(player.sees("sign"));

    // A fresh opening on the same day shows the claim as taken: the circle is on the cell and the
    // button has nothing left to claim.
    open();
    EXPECT_TRUE(player.sees("PrizeNode1/prizeBtn/circle"));
    player.savePicture("sign-claimed");
    EXPECT_FALSE(player.canTap("gotAllBtn"));
}

TEST_F(SevenDays, ADaysTextOfAnyLengthIsCutBeforeItsCellLaysItOut)
{
    signcfg_pb::Signcfg card;
    // One day and one entry are enough: the text under test belongs to cell 1.
    card.set_days(1);
    card.add_signlist()->set_day(std::string(100'000, 'x'));
    server.hall.answerNext(CMD::CLIENT_SIGN_GET_LIST, {Packet(CMD::CLIENT_SIGN_GET_LIST, card)});
    open();
    EXPECT_EQ(player.find<Label>("PrizeNode1/prizeBtn/dayTxt").text(), QString(32, u'x'));
}

TEST_F(SevenDays, AClaimWithoutAReplyGivesTheCardBackAfterItsTimeOutAndPaysOnceWhenTriedAgain)
{
    open();
    const Chips before = player.account().money();
    // From here the claim is sent but gets no answer, which leaves the dialog waiting.
    server.hall.setSilent(true);
    player.tap("PrizeNode1/prizeBtn");
    player.wait(1s);
    EXPECT_FALSE(player.canTap("close"));
    // With the second already waited, this passes the time-out, and the card can be claimed or
    // closed again.
    player.wait(UiMgr::requestTimeOut);
    EXPECT_TRUE(player.canTap("close"));
    EXPECT_TRUE(player.sees("PrizeNode1/prizeBtn/Image_tip"));
    server.hall.setSilent(false);
    // The first tap asks the card what became of the claim, and sends none: the card says it never went.
    player.tap("gotAllBtn");
    player.wait(100ms);
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_TRUE(player.sees("PrizeNode1/prizeBtn/Image_tip"));
    player.tap("gotAllBtn");
    player.wait(100ms);
    // One claim was lost and one answered, so two were sent but the money below rises by a single
    // 1,000.
    EXPECT_EQ(claimsSent(), 2);
    EXPECT_EQ(player.account().money(), before + 1'000);
    player.wait(SignView::closingDelay);
    EXPECT_FALSE(player.sees("sign"));
}

TEST_F(SevenDays, AClaimOfADayTakenElsewhereCelebratesNothing)
{
    open();
    player.tap("gotAllBtn");
    player.wait(SignView::closingDelay + 100ms);
    // Taken after the first, paid claim, so that the second can be shown to add nothing.
    const Chips paid = player.account().money();
    // A card read before today was taken on another device still offers it; the server answers its claim with no
    // chips, and its list, read after, has today taken.
    signcfg_pb::Signcfg card;
    card.set_days(1);
    for (int day = 1; day <= 7; ++day)
        card.add_signlist()->set_gold(1'000);
    server.hall.answerNext(CMD::CLIENT_SIGN_GET_LIST, {Packet(CMD::CLIENT_SIGN_GET_LIST, card)});
    open();
    player.tap("gotAllBtn");
    player.wait(100ms);
    EXPECT_FALSE(player.reads(player.text("get_chips", "1,000")));
    player.wait(SignView::closingDelay);
    // A paid claim would have closed the dialog within this wait; an unpaid one leaves it open.
    EXPECT_TRUE(player.sees("sign"));
    EXPECT_EQ(player.account().money(), paid);
    EXPECT_EQ(claimsSent(), 2);
}

TEST_F(SevenDays, OnlyAValidVipIsOfferedTheVipLoginRewardAfterAPaidClaim)
{
    for (const bool vip : {false, true}) {
        if (vip) {
            // The first round used up today's claim, and without a new day the second would have
            // none to be paid.
            nextDay();
            services.userInfo.vip = {.level = 2, .valid = 1};
        }
        // Makes the count below cover this round alone.
        server.hall.forgetReceived();
        open();
        player.tap("gotAllBtn");
        player.wait(SignView::closingDelay + 100ms);
        EXPECT_EQ(server.hall.received(CMD::CLIENT_LOGIN_VIP).size(), vip ? 1u : 0u);
    }
}

TEST_F(SevenDaysInThai, ReadsTheDaysInThaiAndAFullCardClaimsItsLastCell)
{
    open();
    EXPECT_TRUE(player.reads("วันที่ 1"));
    player.savePicture("sign-today-th");
    // Nine days in a row: every cell was claimed earlier, and the button claims the seventh's chips.
    for (int day = 1; day <= 8; ++day) {
        // Each round claims, waits until the dialog has closed, moves on a day and opens it again,
        // so the eighth round ends with day nine's card open.
        player.tap("gotAllBtn");
        player.wait(SignView::closingDelay + 100ms);
        nextDay();
        open();
    }
    for (int cell = 1; cell <= 6; ++cell)
        EXPECT_TRUE(player.sees(QString("PrizeNode%1/prizeBtn/circle").arg(cell))) << cell;
    // Past the seventh day no cell is today's, so only the button can claim.
    EXPECT_FALSE(player.canTap("PrizeNode7"));
    const Chips before = money();
    player.tap("gotAllBtn");
    player.wait(100ms);
    EXPECT_EQ(money(), before + 20'000);
    EXPECT_TRUE(player.sees("PrizeNode7/circle"));
    player.wait(SignView::closingDelay);
    open();
    EXPECT_FALSE(player.canTap("gotAllBtn"));
    player.savePicture("sign-claimed-th");
}

} // namespace
} // namespace quorvel
