/*
 * Checks the sign-in calendar in three layers: the arithmetic of its grid and milestones, the
 * decoding of its replies, and the dialog played against a test server. In the dialog a tap on
 * today's cell sends the request and a reward popup follows. Closing that popup opens a treasure
 * box on milestone days, and otherwise closes the calendar too unless an SVIP award waits.
 * Sign-ins build on each other within a test, so the tests that need a streak sign in, call
 * nextDay() and open the calendar again.
 */
#include "driver/InLobby.h"
#include "features/guide/OnboardingChain.h"
#include "features/sign/MonthSign.h"
#include "routes/Engagement.h"
#include "routes/Guide.h"
#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "server/engagement/Engagement.h"
#include "stage/Scrolling.h"
#include "support/Hostile.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::Contains;

TEST(MonthGrid, PlacesTheCellsAndShowsTheRowOfTheNextSignIn)
{
    // Five cells stand in a row, so 30 days take 6 rows. A month without days still counts one
    // row.
    EXPECT_EQ(month::rowsOf(30), 6);
    // Rows lie 151 points apart, so six of them take 906 of the 936 points. One row needs far less
    // than the window shows, and the height then stays at the window's 510.
    EXPECT_EQ(month::contentHeight(30), 936);
    EXPECT_EQ(month::contentHeight(5), 510);
    EXPECT_EQ(month::rowsOf(0), 1);
    // Heights count from the bottom, so day 1 has the greatest y: 936 - 151 = 785. Day 7 is the
    // second cell of the second row, at x = 152 and y = 785 - 151 = 634. Day 10 ends that row at x
    // = 4 * 152 = 608.
    EXPECT_EQ(month::cellPlace(1, 936), Point(0, 785));
    EXPECT_EQ(month::cellPlace(7, 936), Point(152, 634));
    EXPECT_EQ(month::cellPlace(10, 936), Point(608, 634));
    EXPECT_NEAR(month::scrollPercent(12, 30), 100.0 / 3, 1e-9);
    EXPECT_EQ(month::scrollPercent(0, 30), 0);
    // Near the end the grid shows its last rows.
    EXPECT_EQ(month::scrollPercent(25, 30), 100);
    // A full month has no next sign-in to show, so the grid goes back to its top.
    EXPECT_EQ(month::scrollPercent(30, 30), 0);
    // The window shows 510 points of the grid: rows 1 to 4 at the top, the last four at the bottom.
    const std::vector<std::tuple<int, double, bool>> views{
        {1, 0, true},    {20, 0, true},   {21, 0, false},       {30, 0, false},       {5, 100, false},
        {11, 100, true}, {30, 100, true}, {6, 100.0 / 3, true}, {1, 100.0 / 3, true}, {26, 100.0 / 3, false},
    };
    // A row that shows only in part counts as in view. At 100 percent the window covers 426 to
    // 936, measured from the top, and row 3 with day 11 covers 302 to 453, so it is seen. At a
    // third the window begins at 142, where the last 9 points of row 1 still show day 1, while row
    // 6 with day 26 begins at 755, below the window's end at 652.
    for (const auto& [day, percent, shown] : views)
        EXPECT_EQ(month::isInView(day, percent, 30), shown) << day << " at " << percent;
    EXPECT_TRUE(month::signedToday({3, 4, 14}, 14));
    // Only the last entry is compared with today: the list holds 14, but ends with 3.
    EXPECT_FALSE(month::signedToday({14, 3}, 14));
    EXPECT_FALSE(month::signedToday({}, 14));
}

TEST(MonthGrid, ShowsTheMilestoneAfterTheOneTaken)
{
    const std::vector<int> milestones{3, 7, 15};
    // The search wants a milestone strictly above the one taken, so 3 leads to 7. After the last
    // one it stays at 15, and only an empty list has no answer.
    EXPECT_EQ(month::nextMilestone(milestones, 0), 3);
    EXPECT_EQ(month::nextMilestone(milestones, 3), 7);
    EXPECT_EQ(month::nextMilestone(milestones, 7), 15);
    EXPECT_EQ(month::nextMilestone(milestones, 15), 15);
    EXPECT_TRUE(month::isLastMilestone(milestones, 15));
    EXPECT_FALSE(month::isLastMilestone(milestones, 7));
    EXPECT_EQ(month::nextMilestone({}, 0), std::nullopt);
    EXPECT_FALSE(month::isLastMilestone({}, 0));
}

TEST(MonthReplies, ReadWhatIsThereAndLeaveOutWhatIsNot)
{
    const auto config = MonthConfig::decode(*Json::parse(R"({
        "signaward": {"10": {"reward": 7000}, "2": {"img": "a.png", "reward": "3000", "newuser": 50, "svip": 2},
                      "1": {"reward": -5}, "x": {"reward": 1}},
        "signdata": {"continueAward": 3, "continue": 4, "days": "1,2,,x,40,14", "sequence": 3},
        "today": 14})"));
    ASSERT_TRUE(config);
    // The keys are sorted as numbers, so "10" comes after "2", and the key "x" is dropped.
    ASSERT_EQ(config->days.size(), 3u);
    EXPECT_EQ(config->days[0].number, 1);
    // A negative reward is read as 0, and the day itself stays in the list.
    EXPECT_EQ(config->days[0].reward, 0);
    EXPECT_EQ(config->days[1], (MonthDay{.number = 2, .img = "a.png", .reward = 3000, .svip = 2, .newuser = 50}));
    EXPECT_EQ(config->days[2].number, 10);
    EXPECT_FALSE(config->days[2].newuser);
    // No milestones at all.
    EXPECT_TRUE(config->milestones.empty());
    // The empty entry, the "x" and the impossible day 40 are left out, and the others keep their
    // order.
    EXPECT_EQ(config->signedDays, (std::vector<int>{1, 2, 14}));
    // Days are looked up by number, not by position. A day without an entry gives a null pointer,
    // which callers have to check.
    EXPECT_EQ(config->day(2)->svip, 2);
    EXPECT_EQ(config->day(7), nullptr);
    EXPECT_FALSE(MonthConfig::decode(Json()));

    const auto plain = MonthSignResult::decode(*Json::parse(R"({"goldaward": "2500", "continueInfo": []})"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->goldaward, 2500);
    // An empty list in place of the object means that no milestone was reached.
    EXPECT_FALSE(plain->continueInfo);
    const auto reached = MonthSignResult::decode(*Json::parse(
        R"({"signdata": {"days": "13,14", "continue": 3},
            "continueInfo": {"continueday": 3, "reward": ["1-5000-", "2-100-Points"]}})"));
    ASSERT_TRUE(reached && reached->continueInfo);
    EXPECT_EQ(reached->continueInfo->continueday, 3);
    EXPECT_EQ(reached->continueInfo->reward, QStringList({"1-5000-", "2-100-Points"}));
    EXPECT_EQ(reached->signedDays, (std::vector<int>{13, 14}));

    // A mebibyte of days and texts is read to its bounds.
    const QString manyDays = QString("3,").repeated(1 << 19);
    const auto hostile = MonthSignResult::decode(
        Json(QJsonObject{{"signdata", QJsonObject{{"days", manyDays}}},
                         {"continueInfo", QJsonObject{{"continueday", 3}, {"reward", QJsonArray{hugeText()}}}}}));
    ASSERT_TRUE(hostile && hostile->continueInfo);
    EXPECT_LE(hostile->signedDays.size(), size_t(bound::title));
    EXPECT_TRUE(isHugeTextCut(hostile->continueInfo->reward.value(0), bound::title));
    const auto hugeConfig =
        MonthConfig::decode(withHugeTexts(R"({"signaward": {"1": {"img": "@"}}, "signdata": {"days": "@"}})"));
    ASSERT_TRUE(hugeConfig && hugeConfig->days.size() == 1);
    EXPECT_TRUE(isHugeTextCut(hugeConfig->days.front().img, bound::address));
}

struct Calendar : InLobby {
    void open(Callback refreshCb = {})
    {
        openOnLobby(routes::CalendarSignView, {.refreshCb = std::move(refreshCb)}, 300ms);
    }
    // The test server's reward for a day: 2,500 chips on day 1, 3,000 on day 2 and 5,500 on day 7.
    // The balance checks rest on this formula, so it has to change together with the server's.
    static Chips dayReward(int day) { return 2'000 + 500 * day; }
};

struct CalendarInThai : Calendar {
    QString district() const override { return "Thailand"; }
};

TEST_F(Calendar, SignsInOnceADayAndOpensTheTreasureBoxAtEachMilestone)
{
    // Only the milestones that a week can reach. The next one, at 15 days, is checked after the
    // loop.
    const std::map<int, Chips> milestoneChips{{3, 5'000}, {7, 20'000}};
    for (int day = 1; day <= 7; ++day) {
        if (day > 1)
            nextDay();
        open();
        const QString cell = QString("day%1").arg(day);
        // Today's cell carries the selection, tomorrow's does not, and yesterday's bears the
        // signed mark.
        ASSERT_TRUE(player.sees(cell + "/imgSelect")) << day;
        EXPECT_FALSE(player.sees(QString("day%1/imgSelect").arg(day + 1)));
        if (day > 1) {
            EXPECT_TRUE(player.sees(QString("day%1/imgSigned").arg(day - 1)));
        }
        if (day == 1 || day == 7)
            player.savePicture(QString("calendar-day%1").arg(day));
        const Chips before = money();
        player.tap(cell);
        // A double tap finds the request waiting, or the cell already signed.
        if (player.canTap(cell))
            player.tap(cell);
        player.wait(400ms);
        // The count runs over the whole test, so it equals the day number only if each day sent
        // one request in spite of the second tap.
        EXPECT_EQ(sent(CMD::CLIENT_CAL_SIGN_CUR_DAY), size_t(day));
        EXPECT_TRUE(player.reads(services.formats.getStringGold(dayReward(day)))) << day;
        if (day == 2)
            player.savePicture("calendar-reward");
        EXPECT_TRUE(player.sees(cell + "/imgSigned"));
        // Button_close belongs to the reward popup; the calendar's own button is btnClose.
        player.tap("Button_close");
        player.wait(400ms);
        Chips expected = before + dayReward(day);
        if (const auto box = milestoneChips.find(day); box != milestoneChips.end()) {
            ASSERT_TRUE(player.sees("Image_tool")) << day;
            if (day == 3)
                player.savePicture("calendar-treasure");
            // The box cannot be dismissed, only opened, so its reward is not missed.
            EXPECT_FALSE(player.canTap("Button_close"));
            player.tap("Image_tool");
            player.wait(400ms);
            EXPECT_TRUE(player.reads(services.formats.getStringGold(box->second)));
            if (day == 7)
                player.savePicture("calendar-milestone");
            player.tap("Button_close");
            player.wait(400ms);
            expected += box->second;
        }
        // Nothing keeps it open: the day's SVIP award is not waiting.
        EXPECT_FALSE(player.sees("CalSignLayer")) << day;
        // Day 3, for example, adds 3,500 for the day and 5,000 from the box, 8,500 in all.
        EXPECT_EQ(money(), expected) << day;
    }
    // The next box is the last milestone's.
    open();
    EXPECT_TRUE(player.reads(player.text("cal_sign_box_days", 15)));
    EXPECT_TRUE(player.reads(player.text("cal_sign_contin1")));
    // Opened again on the same day, the calendar must not move the selection on to day 8 before
    // the date changes.
    EXPECT_FALSE(player.sees("day8/imgSelect"));
    // Signed today: no cell takes a tap.
    EXPECT_FALSE(player.canTap("day8"));
}

// The rows out of sight come a beat after those in view: every day of the month is laid out once, and again once
// when the month is read again after a sign-in.
TEST_F(Calendar, LaysOutEachDayOfTheMonthOnce)
{
    // Taken from the server's date, so the test holds in months of any length.
    const int days = server.module<server::Engagement>().today().daysInMonth();
    const auto dayCells = [&] {
        QStringList names;
        // Lists the children of the scrolled content, including those outside the window, so a
        // cell laid out twice or left out changes the list.
        for (const Node& cell : player.find<ScrollView>("sv").content().children())
            names.append(cell.name());
        return names;
    };
    open();
    QStringList expected;
    for (int day = 1; day <= days; ++day)
        expected.append(QString("day%1").arg(day));
    QStringList laidOut = dayCells();
    // The cells in view are laid out first, so their order differs from the calendar's. Both lists
    // are sorted as text, where "day10" stands before "day2", and compared for content only.
    laidOut.sort();
    expected.sort();
    EXPECT_EQ(laidOut, expected);
    player.tap("day1");
    player.wait(400ms);
    player.services().dialogs.CleanupAllDialog();
    player.wait(300ms);
    nextDay();
    open();
    laidOut = dayCells();
    laidOut.sort();
    EXPECT_EQ(laidOut, expected);
    EXPECT_TRUE(player.sees("day2/imgSelect"));
}

TEST_F(Calendar, ASignInLostOnTheWayPaysOnceWhenTriedAgain)
{
    open();
    const Chips before = money();
    // The silent server still records the request, but neither answers nor pays.
    server.hall.setSilent(true);
    player.tap("day1");
    // The overlay holds off a second tap, and the request waiting would send none.
    EXPECT_FALSE(player.canTap("day1"));
    // The overlay goes away only when the request times out, so the wait must be longer than that
    // limit.
    player.wait(UiMgr::requestTimeOut + 1s);
    EXPECT_FALSE(player.sees("PHPLoading"));
    EXPECT_TRUE(player.sees("day1/imgSelect"));
    EXPECT_EQ(money(), before);
    server.hall.setSilent(false);
    // The first tap asks the month what became of the sign-in; the month says it never went.
    player.tap("day1");
    player.wait(400ms);
    EXPECT_EQ(money(), before);
    // Still just the lost request: the first new tap asked only for the month. Sending the sign-in
    // again without asking could pay twice if the first one had gone through.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_CAL_SIGN_CUR_DAY).size(), 1u);
    player.tap("day1");
    player.wait(400ms);
    EXPECT_EQ(money(), before + dayReward(1));
    player.tap("Button_close");
    player.wait(400ms);
    open();
    EXPECT_FALSE(player.sees("day2/imgSelect"));
    EXPECT_FALSE(player.canTap("day2"));
}

TEST_F(Calendar, AFailedSignInToastsAndKeepsTodaysCell)
{
    open();
    // Queued for one request only, so the second tap reaches the server's usual handling and is
    // paid.
    server.hall.answerNext(CMD::CLIENT_CAL_SIGN_CUR_DAY,
                           {server::jsonPacket(CMD::CLIENT_CAL_SIGN_CUR_DAY, {{"code", 500}, {"msg", "Not now"}})});
    const Chips before = money();
    player.tap("day1");
    player.wait(100ms);
    EXPECT_TRUE(player.reads("Not now"));
    player.wait(1s);
    EXPECT_TRUE(player.canTap("day1"));
    player.tap("day1");
    player.wait(100ms);
    EXPECT_EQ(money(), before + dayReward(1));
}

// Closed by its own controls, it runs the opener's callback and the lobby's task check; cleared by the lobby's back key
// or with the lobby's dialogs, as entering a table clears them, it runs neither.
TEST_F(Calendar, ItsCallbackAndTheLobbysTaskCheckRunWhenItIsClosedOnly)
{
    enum class Way { Button, Mask, BackKey, Cleared };
    const struct {
        Way way;
        int calls;
    } cases[] = {{Way::Button, 1}, {Way::Mask, 1}, {Way::BackKey, 0}, {Way::Cleared, 0}};
    for (const auto& [way, calls] : cases) {
        int called = 0;
        open([&called] { ++called; });
        // Forgotten after opening, so that the count of task checks covers the closing alone.
        server.hall.forgetReceived();
        switch (way) {
        case Way::Button:
            player.tap("CalSignLayer/btnClose");
            break;
        case Way::Mask:
            // A point near the corner, outside the calendar's panel, so the tap lands on the mask
            // around it.
            player.tapAt({20, 20});
            break;
        case Way::BackKey:
            player.pressBack();
            break;
        case Way::Cleared:
            services.dialogs.CleanupAllDialog();
            break;
        }
        player.wait(100ms);
        EXPECT_FALSE(player.sees("CalSignLayer")) << int(way);
        EXPECT_EQ(called, calls) << int(way);
        EXPECT_EQ(sent(CMD::CLIENT_TASK_TIP), size_t(calls)) << int(way);
    }
}

TEST_F(Calendar, TheAwardsAndTheCalendarsCloseButtonsCloseThemOneAfterTheOther)
{
    open();
    player.tap("btnSvip");
    player.wait(400ms);
    // Both layers have a btnClose, so the path names the layer that is meant.
    player.tap("CalSignSvipLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("CalSignSvipLayer"));
    ASSERT_TRUE(player.sees("CalSignLayer"));
    player.tap("CalSignLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("CalSignLayer"));
}

TEST_F(Calendar, AnSvipAwardWaitingKeepsTheCalendarOpenAndItsClaimPaysOnce)
{
    // Set on the server's account before the calendar opens, so that the first reply already
    // reports the award of level 3.
    player.account().svipLevel = 3;
    // Not a new player's first sign-in, which closes the calendar whatever waits.
    services.userInfo.registerDays = 1;
    open();
    player.tap("day1");
    player.wait(400ms);
    player.tap("Button_close");
    player.wait(400ms);
    // The same close button would have ended the calendar on a day without a waiting award.
    ASSERT_TRUE(player.sees("CalSignLayer"));

    player.tap("btnSvip");
    player.wait(400ms);
    ASSERT_TRUE(player.sees("CalSignSvipLayer"));
    EXPECT_TRUE(player.reads("SVIP 3"));
    EXPECT_TRUE(player.reads("45,000"));
    EXPECT_TRUE(player.sees("level3/pnlAnim/ring"));
    // The reached level's glow stands round its card, below the level line.
    const Rect glow = player.find("level3/imgEffect").boundsInScene();
    EXPECT_NEAR(glow.center().y(), player.find("level3").boundsInScene().center().y(), 1);
    EXPECT_LT(glow.bottom(), player.find("txtLevel").boundsInScene().top());
    player.savePicture("calendar-svip");
    const Chips before = money();
    player.tap("btnGetReward");
    // The second tap is made only if the button still takes one. Either way a single claim may
    // leave.
    if (player.canTap("btnGetReward"))
        player.tap("btnGetReward");
    player.wait(400ms);
    EXPECT_EQ(sent(CMD::CLIENT_CAL_SIGN_SVIP_DAILY), 1u);
    EXPECT_EQ(money(), before + 45'000);
    EXPECT_TRUE(player.sees("level3/imgTaken"));
    EXPECT_FALSE(player.canTap("btnGetReward"));
    // Today's sign-in is done: the award's popup closes the calendar with it.
    player.tap("Button_close");
    player.wait(400ms);
    EXPECT_FALSE(player.sees("CalSignSvipLayer"));
    EXPECT_FALSE(player.sees("CalSignLayer"));
}

TEST_F(Calendar, WithoutSvipTheAwardLeadsToTheShop)
{
    open();
    player.tap("btnSvip");
    player.wait(400ms);
    EXPECT_TRUE(player.sees("pnlClaim/txtClaimable"));
    EXPECT_TRUE(player.canTap("btnGetReward"));
    // The same button claims for an SVIP and opens the shop for everyone else, so no claim may be
    // sent here.
    player.tap("btnGetReward");
    player.wait(400ms);
    EXPECT_THAT(player.opened, Contains(QString(routes::ShopView.path)));
    EXPECT_EQ(sent(CMD::CLIENT_CAL_SIGN_SVIP_DAILY), 0u);
}

TEST(CalendarHandOver, ANewPlayersFirstSignInLeadsToThePointsNoticeAndTheNewcomerTasks)
{
    ManualClock clock;
    server::Server server{clock};
    Player player{clock, server};
    player.signInAsGuest();
    player.wait(1s);
    Services& services = player.services();
    services.dialogs.CloseAllDialog();
    player.wait(500ms);
    // The chain stands at its calendar.
    services.dialogs.CleanupAllDialog();
    static_cast<OnboardingChain&>(*services.guide).reset();
    // The chain has to be reset and its steps stored before the lobby scene is entered, because
    // entering it is what opens the calendar here.
    services.gameData.setData("GuideMsg", Json(QJsonArray{"calendar", "train"}));
    services.app.enterScene(routes::HallScene);
    player.wait(1s);
    ASSERT_TRUE(player.sees("CalSignLayer"));
    player.tap("day1");
    player.wait(400ms);
    player.tap("Button_close");
    player.wait(400ms);
    EXPECT_FALSE(player.sees("CalSignLayer"));
    EXPECT_THAT(player.opened, Contains(QString(routes::ExchangeGuide.path)));
    player.wait(1s);
    EXPECT_TRUE(player.reads("50"));
    // The notice, then the prize exchange, then the newcomer tasks.
    player.tapAt({640, 360});
    player.wait(500ms);
    EXPECT_THAT(player.opened, Contains(QString(routes::ExchangeMainView.path)));
    // Here CloseAllDialog is needed rather than the cleanup: closing the exchange lets the chain
    // go on to the newcomer tasks.
    services.dialogs.CloseAllDialog();
    player.wait(500ms);
    EXPECT_TRUE(player.sees("NoviceLayer"));
}

TEST_F(CalendarInThai, ShowsThePointsOfANewPlayersCellsTheAwardAndTheBoxInThai)
{
    // Three days in a row open the box, whose rewards read in Thai.
    for (int day = 1; day <= 3; ++day) {
        if (day > 1)
            nextDay();
        open();
        // The points for new players are checked on the first day only, before any sign-in.
        if (day == 1) {
            EXPECT_TRUE(player.reads("+50" + player.text("invite_active_intergral")));
            player.savePicture("calendar-th");
        }
        player.tap(QString("day%1").arg(day));
        player.wait(400ms);
        if (day == 2)
            player.savePicture("calendar-reward-th");
        player.tap("Button_close");
        player.wait(400ms);
    }
    // Closing the third day's reward brings up the box, as three days in a row are the first
    // milestone.
    ASSERT_TRUE(player.sees("Image_tool"));
    player.savePicture("calendar-treasure-th");
    player.tap("Image_tool");
    player.wait(400ms);
    EXPECT_TRUE(player.reads(services.formats.getStringGold(5'000.0)));
    player.savePicture("calendar-milestone-th");
    player.tap("Button_close");
    player.wait(400ms);

    // Opened anew on the same day, after the box, to reach the award page of a player without
    // SVIP.
    open();
    player.tap("btnSvip");
    player.wait(400ms);
    EXPECT_TRUE(player.reads("SVIP 0"));
    player.savePicture("calendar-svip-th");
}

TEST(AwardChecks, OnlyTrueOrOneMeansAnAwardWaits)
{
    // The text "1" counts as the number 1, but 1.5 is not cut down to it. A missing field or a
    // list in place of the object reads as no award, not as an error, so the caller gets a plain
    // answer in each of these cases.
    const struct {
        const char* data;
        bool waiting;
    } cases[] = {
        {R"({"haveAward": true})", true},
        {R"({"haveAward": 1})", true},
        {R"({"haveAward": "1"})", true},
        {R"({"haveAward": false})", false},
        {R"({"haveAward": 2})", false},
        {R"({"haveAward": "yes"})", false},
        {R"({"haveAward": 1.5})", false},
        {R"({"haveAward": null})", false},
        {R"({})", false},
        {R"([true])", false},
    };
    for (const auto& [data, waiting] : cases)
        EXPECT_EQ(AwardCheck::decode(*Json::parse(data)), AwardCheck{waiting}) << data;
}

} // namespace
} // namespace quorvel
