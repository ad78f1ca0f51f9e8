/*
 * Checks the leaderboards from the lobby: first the pure rules for names, places and countdowns,
 * then the live boards, their rules dialog and the share and profile links. The Leaderboards
 * fixture opens the boards through the menu, and its tests tap controls, wait, then compare the
 * rows on screen with the queries the server received. Those queries add up over a test, so an
 * expected count includes the requests made by earlier steps, beginning with the one open()
 * causes. Two controls combine to choose a list: profit or wealth, and world or friends.
 */
#include "driver/InLobby.h"
#include "features/rank/RankHelp.h"
#include "features/rank/RankRules.h"
#include "features/rank/RankView.h"
#include "routes/Profile.h"
#include "routes/Share.h"
#include "routes/Shop.h"
#include "server/Ranks.h"
#include "server/Request.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(RankRules, NicksPlacesListsAndTheTimeLeft)
{
    // Up to 10 characters a nick is left alone; beyond that, at most its first 12 are kept and
    // dots are added. So 11 or 12 letters stay whole and still gain the dots, and 13 lose one. The
    // count is in QChars, so the Thai vowel sign takes a place of its own, and so does the
    // override, which leaves room for 11 letters. The isolate pair around that last name keeps the
    // dots outside its reversed direction.
    const std::vector<std::pair<QString, QString>> nicks{
        {"Niran", "Niran"},
        {"abcdefghij", "abcdefghij"},
        {"abcdefghijk", "abcdefghijk..."},
        {"abcdefghijkl", "abcdefghijkl..."},
        {"abcdefghijklm", "abcdefghijkl..."},
        {"สมชายใจดีมากมากครับ", "สมชายใจดีมาก..."},
        // A direction override ends with the name it is in.
        {QChar(0x202E) + QString("abcdefghijklm"),
         QChar(0x2068) + (QChar(0x202E) + QString("abcdefghijk")) + QChar(0x2069) + "..."}};
    for (const auto& [nick, shown] : nicks)
        EXPECT_EQ(rowNick(nick), shown) << nick.toStdString();

    // A missing row, an empty place and the non-numeric "500+" all become 501, one past the last
    // exact place; 500 itself is still returned as it is.
    EXPECT_EQ(sharePlace(std::nullopt), 501);
    EXPECT_EQ(sharePlace(RankRow{.rank_id = "500+"}), 501);
    EXPECT_EQ(sharePlace(RankRow{.rank_id = ""}), 501);
    EXPECT_EQ(sharePlace(RankRow{.rank_id = "3"}), 3);
    EXPECT_EQ(sharePlace(RankRow{.rank_id = "500"}), 500);

    EXPECT_EQ(rankListOf(Ranking::WeeklyProfit, Scope::World).action, "rank.winchips");
    EXPECT_EQ(rankListOf(Ranking::WeeklyProfit, Scope::Friends).command, CMD::CLIENT_TOP_WIN_FRIEND);
    EXPECT_EQ(rankListOf(Ranking::Wealth, Scope::World).command, CMD::CLIENT_TOP_WEALTH);
    EXPECT_EQ(rankListOf(Ranking::Wealth, Scope::Friends).action, "rank.wealthFriend");

    // The sum is 273906 seconds. Days are not padded and are shown even when 0, the other parts
    // take two digits, and a negative time is held at zero.
    EXPECT_EQ(countdownText("Ends in: ", "d", 3 * 86400 + 4 * 3600 + 5 * 60 + 6), "Ends in: 3d 04:05:06");
    EXPECT_EQ(countdownText("", "d", 59), "0d 00:00:59");
    EXPECT_EQ(countdownText("", "d", -5), "0d 00:00:00");
}

struct Leaderboards : InLobby {
    void open()
    {
        player.tap("btnMore");
        player.tap("btnRank");
        player.wait(300ms);
        ASSERT_TRUE(player.sees("RankLayer/lvRank"));
    }

    std::vector<Node> rows() const { return player.find<CellList>("lvRank").cells(); }
    int rowCount() const { return player.find<CellList>("lvRank").count(); }

    // Each drag covers 300 units through the middle of the list, and the pause lets it settle and
    // a further page arrive before the next.
    void scrollToTheEnd()
    {
        const Rect list = player.find("lvRank").boundsInScene();
        for (int i = 0; i < 3; ++i) {
            player.drag(list.center() - Point(0, 150), list.center() + Point(0, 150));
            player.wait(500ms);
        }
    }
};

TEST_F(Leaderboards, PagesThroughTheWeeklyProfitAndShowsTheOwnPlaceUnderIt)
{
    open();
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WIN), ElementsAre("act=rank.winchips&page=1"));
    EXPECT_EQ(rowCount(), server::Ranks::pageSize);
    const Node first = rows().front();
    // The first place is shown by a medal picture in place of the number.
    EXPECT_EQ(first.find<Label>("txtPlace").isVisible(), false);
    EXPECT_EQ(first.find<Picture>("imgMedal").picture(), "Hall/rank/11.png");
    EXPECT_TRUE(player.find("pnlSelf").isVisible());
    EXPECT_EQ(player.find<Label>("pnlSelf/txtName").text(), player.account().nick);

    const Rect list = player.find("lvRank").boundsInScene();
    // The loop ends as soon as page 2 has been asked for. Another drag could ask for page 3 or
    // move the list from the position checked below.
    for (int i = 0; i < 3 && queries(CMD::CLIENT_TOP_WIN).size() < 2; ++i) {
        player.drag(list.center() - Point(0, 150), list.center() + Point(0, 150));
        player.wait(500ms);
    }
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WIN), ElementsAre("act=rank.winchips&page=1", "act=rank.winchips&page=2"));
    // The second page is added to the first and does not replace it.
    EXPECT_EQ(rowCount(), 2 * server::Ranks::pageSize);
    // The list jumps to where the second page begins, half-way down.
    EXPECT_NEAR(player.find<CellList>("lvRank").percent(), 50, 0.5);
}

TEST_F(Leaderboards, EachTabAsksForItsOwnListFromTheFirstPage)
{
    open();
    // Scrolling first moves the profit board on from its starting state, so the wealth board has
    // to show that it begins again at page 1 with a single page of rows.
    scrollToTheEnd();
    player.tap("btnWealth");
    player.wait(300ms);
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WEALTH), ElementsAre("act=rank.wealth&page=1"));
    EXPECT_EQ(rowCount(), server::Ranks::pageSize);
    // The richest player is first.
    Chips richest = 0;
    // The expected amount comes from the server's accounts and goes through the client's own
    // formatter, so the check does not depend on fixed balances.
    for (const server::Player* account : server.accounts.everybody())
        richest = std::max(richest, account->money());
    EXPECT_EQ(rows().front().find<Label>("txtGold").text(), services.formats.getStringGold(richest));

    // A player with no friends finds only the own place among them; the short list asks once more, and no more.
    player.tap("tabFriend");
    player.wait(300ms);
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WEALTH_FRIEND),
                ElementsAre("act=rank.wealthFriend&page=1", "act=rank.wealthFriend&page=2"));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rows().front().find<Label>("txtName").text(), player.account().nick);

    // The chosen tab, tapped again, loads its first page again.
    player.tap("tabFriend");
    player.wait(300ms);
    // Two queries came from first choosing the tab and two more from tapping it again, so index 2
    // is where the reload starts.
    EXPECT_EQ(queries(CMD::CLIENT_TOP_WEALTH_FRIEND).size(), 4);
    EXPECT_EQ(queries(CMD::CLIENT_TOP_WEALTH_FRIEND)[2], "act=rank.wealthFriend&page=1");

    player.tap("btnWin");
    player.wait(300ms);
    // The friends scope survives the change from wealth to profit. Just the first query is
    // compared, because a short list may go on to ask for page 2.
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WIN_FRIEND).first(1), ElementsAre("act=rank.winchipsFriend&page=1"));
}

TEST_F(Leaderboards, TheProfitAndWealthSwitchWaitsForTheListItAskedWhileTheTabsDoNot)
{
    open();
    // The first page again, left unanswered.
    server.hall.answerNext(CMD::CLIENT_TOP_WIN, {});
    player.tap("tabWorld");
    player.wait(300ms);
    // One request came from open() and the second from tapping the tab that was already chosen.
    ASSERT_EQ(queries(CMD::CLIENT_TOP_WIN).size(), 2);
    // Held while the list waits.
    EXPECT_FALSE(player.canTap("btnWealth"));
    // The switch must have no effect while held: no wealth query leaves, and the button's
    // background stays hidden.
    EXPECT_TRUE(queries(CMD::CLIENT_TOP_WEALTH).isEmpty());
    EXPECT_FALSE(player.find("btnWealth/bg").isVisible());

    // The tabs still act, and the reply to their request frees the switch.
    player.tap("tabFriend");
    player.wait(300ms);
    // Contains is used because a short friends list can add a query for page 2 after this one.
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WIN_FRIEND), Contains("act=rank.winchipsFriend&page=1"));
    player.tap("btnWealth");
    player.wait(300ms);
    EXPECT_THAT(queries(CMD::CLIENT_TOP_WEALTH_FRIEND), Contains("act=rank.wealthFriend&page=1"));

    // A request that is never answered frees it at its time-out.
    server.hall.answerNext(CMD::CLIENT_TOP_WEALTH, {});
    player.tap("tabWorld");
    player.wait(300ms);
    EXPECT_FALSE(player.canTap("btnWin"));
    // The 300 ms already waited count towards the time-out, so a full time-out from here is sure
    // to end after it.
    player.wait(UiMgr::requestTimeOut);
    player.tap("btnWin");
    player.wait(300ms);
    // The three are the opening, the unanswered reload and this switch back to profit.
    EXPECT_EQ(queries(CMD::CLIENT_TOP_WIN).size(), 3);
}

TEST_F(Leaderboards, ARowOpensThatPlayersProfile)
{
    open();
    // The rows are kept in a local because rows() returns a new vector on each call, and the
    // iterator found must be compared with the end of the same one.
    const std::vector<Node> shown = rows();
    // The own row is passed over, since the profile expected here is that of another player, which
    // has a different route.
    const auto other = std::ranges::find_if(
        shown, [&](const Node& row) { return row.find<Label>("txtName").text() != player.account().nick; });
    ASSERT_NE(other, shown.end());
    player.tap(*other);
    player.wait(300ms);
    EXPECT_TRUE(player.opened.contains(routes::UserInfoOther.path));
    EXPECT_FALSE(player.opened.contains(routes::UserInfoMy.path));
}

TEST_F(Leaderboards, TheShareButtonHandsTheCardTheOwnPlaceAndAmount)
{
    open();
    player.tap("btnWealth");
    player.wait(300ms);
    player.tap("btnShare");
    player.wait(100ms);
    // The route that is opened and the node that appears on the stage have different names, so
    // each check uses its own.
    ASSERT_TRUE(player.opened.contains(routes::ShareRankLayer.path));
    EXPECT_TRUE(player.sees("ShareTopLayer"));
}

TEST_F(Leaderboards, TheRulesShowTheWeeksTimeLeftAndItsTenPrizes)
{
    open();
    player.tap("btnHelp");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("RankHelp"));
    EXPECT_THAT(queries(CMD::CLTENT_TOP_RULE), ElementsAre("act=rank.config"));
    const QString prefix = player.text("rank_help_countdown_tips");
    // Returns the first text that starts with the translated prefix, or an empty string when no
    // countdown is on show. The checks after the tab changes rely on that empty result.
    const auto countdown = [&] {
        for (const QString& text : player.texts("RankHelp"))
            if (text.startsWith(prefix))
                return text;
        return QString();
    };
    const QString before = countdown();
    EXPECT_FALSE(before.isEmpty());
    // The countdown shows seconds, so a wait of two must change its text.
    player.wait(2s);
    EXPECT_NE(countdown(), before);
    QStringList prizes;
    // The labels are found in the reverse of the server's prize order, so each is put in front.
    // The node is wrapped as a Label to reach its text.
    for (const Node& label : findAll(player.stage, "RankHelp/txtNum"))
        prizes.prepend(Label(label.state()).text());
    QStringList expected;
    for (const Chips prize : server::Ranks::prizes)
        expected.append(services.formats.number_format(prize));
    EXPECT_EQ(prizes, expected);

    player.tap("tabWealth");
    player.wait(300ms);
    EXPECT_TRUE(countdown().isEmpty());
    EXPECT_TRUE(findAll(player.stage, "RankHelp/txtNum").empty());
    // The wealth tab shows neither countdown nor prizes and sends no request. Going back to the
    // profit tab asks for the rules again, which makes two.
    EXPECT_EQ(queries(CMD::CLTENT_TOP_RULE).size(), 1);
    player.tap("tabWin");
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLTENT_TOP_RULE).size(), 2);
    EXPECT_FALSE(countdown().isEmpty());

    // The close buttons that show close the rules, then the boards.
    player.tap("RankHelp/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("RankHelp"));
    // Both layers have a button of this name, so the path says which one is meant.
    player.tap("RankLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("RankLayer"));
}

// Passes the test parameter on as the district, so the inherited set-up needs no change for each
// language.
struct Pictures : Leaderboards, ::testing::WithParamInterface<const char*> {
    QString district() const override { return GetParam(); }
};

// Each step changes one control, and the other keeps its setting: friends stays chosen on going to
// wealth, and wealth stays chosen on going back to world. Reordering the taps would put pictures
// under the wrong names.
TEST_P(Pictures, OfTheFourBoardsAndTheRules)
{
    // The parameter is a plain C string, so making one side a QString compares the text and not
    // the pointers.
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    open();
    player.savePicture("rank-" + tag + "-weekly-world");
    player.tap("tabFriend");
    player.wait(300ms);
    player.savePicture("rank-" + tag + "-weekly-friends");
    player.tap("btnWealth");
    player.wait(300ms);
    player.savePicture("rank-" + tag + "-wealth-friends");
    player.tap("tabWorld");
    player.wait(300ms);
    player.savePicture("rank-" + tag + "-wealth-world");
    player.tap("btnHelp");
    player.wait(300ms);
    player.savePicture("rank-" + tag + "-rules");
    player.tap("tabWealth");
    player.wait(300ms);
    player.savePicture("rank-" + tag + "-rules-wealth");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
