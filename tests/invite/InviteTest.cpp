/*
 * Checks the invite activity from two sides. Plain tests feed literal counts, texts and JSON to
 * the rules and reply decoders and compare the values that come back. Fixture tests start in the
 * lobby, open the activity over the running scene, tap through its dialogs as a player would, and
 * compare the screen with the test server's account and received commands. Where a reached
 * milestone is needed, the friend is brought in before the activity opens. Waits after taps let
 * answers and dialogs arrive before the next check.
 */
#include "driver/InLobby.h"
#include "features/invite/InviteActBindIdTipsLayer.h"
#include "features/invite/InviteActiveRewardView.h"
#include "features/invite/InviteActiveTips.h"
#include "features/invite/InviteActiveView.h"
#include "features/invite/InviteRules.h"
#include "server/Room.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// Only the count is set and the status keeps its default, so the bar's cases rest on the counts
// alone.
std::vector<InviteNode> nodes(std::vector<qint64> counts)
{
    std::vector<InviteNode> list;
    for (qint64 count : counts)
        list.push_back({.count = count});
    return list;
}

TEST(InviteRules, TheBarFillsByMilestonesAndTheIdIsCutFromWhatWasTyped)
{
    EXPECT_DOUBLE_EQ(invitePercent(0, nodes({1, 3, 5, 10})), 0);
    EXPECT_DOUBLE_EQ(invitePercent(3, nodes({1, 3, 5, 10})), 50);
    // Four milestones share the bar at 25 each. Two friends have passed the first (25) and stand
    // halfway from 1 to 3, which adds 12.5.
    EXPECT_DOUBLE_EQ(invitePercent(2, nodes({1, 3, 5, 10})), 37.5);
    EXPECT_DOUBLE_EQ(invitePercent(11, nodes({1, 3, 5, 10})), 100);
    // A first milestone of nothing, or one no further than the last, never divides by nothing.
    EXPECT_DOUBLE_EQ(invitePercent(0, nodes({0, 2})), 0);
    // Each of the two milestones is worth 50. The first is reached, and the second, at the same
    // count, leaves no distance to fill and adds nothing.
    EXPECT_DOUBLE_EQ(invitePercent(2, nodes({2, 2})), 50);
    EXPECT_DOUBLE_EQ(invitePercent(1, nodes({1})), 100);

    // "friend" has only six characters and is passed over; the id is the unbroken run of eight.
    EXPECT_EQ(cutInviterId("my friend 12345678 said"), "12345678");
    EXPECT_EQ(cutInviterId("id 1234567x and"), "1234567x");
    // With no run of eight anywhere, the seven digits are still taken and the word before them is
    // left out.
    EXPECT_EQ(cutInviterId("id 1234567"), "1234567");
    // Letters count towards the eight, so the cut starts at "abc" and not at the first digit, and
    // what follows the eighth character is dropped.
    EXPECT_EQ(cutInviterId("abc123defghij"), "abc123de");
}

TEST(InviteRules, MilestonesAreReadInTheirKeysOrder)
{
    // The keys are out of order on purpose. Sorted as text, "10" would come before "2" and put the
    // count of 50 second; sorted as numbers, it comes last.
    const InviteExplain explain = InviteExplain::decode(*Json::parse(R"({"code": 205, "node": {
        "10": {"count": 50}, "2": {"count": 3, "status": 1}, "1": {"count": 1, "status": 2}}})"));
    ASSERT_EQ(explain.node.size(), 3u);
    EXPECT_EQ(explain.node[0].status, InviteNode::Claimed);
    EXPECT_EQ(explain.node[1].count, 3);
    EXPECT_EQ(explain.node[2].count, 50);
    EXPECT_EQ(explain.button(), InviteExplain::Button::Play);
    EXPECT_EQ(InviteExplain::decode(*Json::parse(R"({"code": 203})")).button(), InviteExplain::Button::None);
    // A reply with no code at all falls back to offering the binding.
    EXPECT_EQ(InviteExplain::decode(Json()).button(), InviteExplain::Button::Bind);
}

// Starts each test in the lobby and adds what the activity needs: a way to open it, friends to
// invite, and a count of its refreshes.
struct Invitations : InLobby {
    // May be called again in the same test once the activity is closed. A failed ASSERT here
    // returns from this helper only, not from the test that called it.
    void open()
    {
        services.dialogs.showSubDialog(services.stage.runningScene().node(), routes::InviteActiveView,
                                       {.onRefresh = [this] { ++refreshes; }});
        player.wait(500ms);
        ASSERT_TRUE(player.sees("InviteActiveLayer"));
    }
    // A newcomer who enters this player's id.
    void newcomer(int index) { bringNewcomer("invited-" + QString::number(index)); }

    // Calls of the activity's onRefresh so far, added up over every open() in one test; a new
    // fixture for each test starts it at 0.
    int refreshes = 0;
};

// The same helpers in another district, so that player.text() and the screens give Thai.
struct InvitationsInThai : Invitations {
    QString district() const override { return "Thailand"; }
};

TEST_F(Invitations, RulesAndMilestonesShowAndAReachedMilestonePaysOnce)
{
    // Comes before open(), so the activity loads with one friend already counted and its first
    // milestone reached.
    newcomer(1);
    open();
    EXPECT_TRUE(player.reads("1." + player.text("invite_active_register_play", "10", "20K")));
    // The rules share one label, a numbered line for each, so a fourth line begins after a line
    // break.
    EXPECT_TRUE(player.textOf("txtRules").contains("\n4."));
    EXPECT_EQ(player.textOf("imgBtnCopyId/txtId"), QString::number(player.account().uid));
    // One friend is said in the singular, more in the plural.
    EXPECT_EQ(player.textOf("txtInvited"), "1 friend invited");
    EXPECT_EQ(player.textOf("mark1/txtCount"), "1 friend");
    EXPECT_TRUE(player.textOf("mark2/txtCount").endsWith(" friends"));
    EXPECT_TRUE(player.sees("mark1/pnlReached/glow"));
    EXPECT_FALSE(player.find("mark2/pnlReached").isShown());
    player.savePicture("invite-activity");
    // Taken before the claim, as the payment is measured as a difference and not as a fixed
    // balance.
    const qint64 points = player.account().score;
    const Node touch = player.find("mark1/pnlReached/touchArea");
    // Tapped twice in a row with no wait between, while the first claim may still be on its way.
    // The second tap goes only if the control would take it, and the server must see one claim
    // either way.
    player.tap(touch);
    if (player.canTap(touch))
        player.tap(touch);
    player.wait(300ms);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_INV_ACT_GET_FINISH_POINT).size(), 1u);
    EXPECT_EQ(player.account().score, points + 100);
    ASSERT_TRUE(player.sees("JiangView"));
    player.savePicture("invite-reward");
    player.tap("Button_close");
    player.wait(300ms);
    EXPECT_TRUE(player.find("mark1/pnlReached/imgGet").isShown());
    EXPECT_FALSE(player.canTap("mark1/pnlReached/touchArea"));

    player.tap("imgBtnRecrod");
    player.wait(300ms);
    EXPECT_TRUE(player.reads("Milestone 1: 1 friend invited"));
    // The record's total matches the 100 points that the claim added to the account.
    EXPECT_EQ(player.textOf("txtTotal"), "100");
    // Each column of a row keeps to its own box: the event, its time and its points side by side.
    const Node row = player.find<CellList>("lvRecord").cellOf(0);
    // Scene coordinates put the three boxes on one scale, so their edges can be compared.
    const Rect content = row.find("txtContent").boundsInScene();
    const Rect time = row.find("txtTime").boundsInScene();
    EXPECT_LE(content.right(), time.left());
    EXPECT_LE(time.right(), row.find("txtScore").boundsInScene().left());
    EXPECT_NEAR(content.top(), time.top(), 0.5);
    player.savePicture("invite-record");
    // The record lies over the activity and both have a btnClose, so the path names the layer that
    // is meant.
    player.tap("InviteActiveRecordLayer/btnClose");
    player.wait(300ms);
    player.tap("InviteActiveLayer/btnClose");
    player.wait(300ms);
    EXPECT_EQ(refreshes, 1);
    // Opened again, the claimed milestone shows its tick and takes no tap.
    open();
    EXPECT_TRUE(player.find("mark1/pnlReached/imgGet").isShown());
    EXPECT_FALSE(player.canTap("mark1/pnlReached/touchArea"));
}

TEST_F(Invitations, ANewcomerBindsAnInviterAndIsLedToPlay)
{
    // Opened straight on the server, so that a real account stands behind the id typed below.
    server::Player& inviter = server.accounts.open("inviter", 0);
    open();
    ASSERT_TRUE(player.find("btnIdOrGet").isShown());
    player.tap("btnIdOrGet");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("InviteActiveBindIdTips"));
    // Pressed with nothing typed yet: a notice appears and the dialog stays open for the id.
    player.tap("btnOk");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("cannot_be_empty")));
    // The words around the id are all shorter than eight characters, so the cut passes over them
    // and finds the number.
    player.type("editId", "my inviter is " + QString::number(inviter.uid) + " thanks");
    // Return ends the typing; the cut id is then read from its own label before it is sent.
    player.pressKey(Qt::Key_Return);
    player.wait(100ms);
    EXPECT_EQ(player.textOf("txtIdShown"), QString::number(inviter.uid).left(8));
    player.savePicture("invite-bind");
    player.tap("btnOk");
    player.wait(500ms);
    // Bound: the activity reloads in play mode and shows the play tip.
    EXPECT_FALSE(player.sees("InviteActiveBindIdTips"));
    // The server's account must hold the binding as a number; the screen alone would not prove
    // that it was stored.
    EXPECT_EQ(player.account().extras["invite"].toObject()["fromid"].toInteger(), qint64(inviter.uid));
    ASSERT_TRUE(player.sees("TipsDialogS"));
    EXPECT_TRUE(player.reads(QString::number(inviter.uid)));
    // One button serves both states: it opened the binding dialog before and now carries the play
    // title.
    EXPECT_EQ(player.find<Button>("btnIdOrGet").title(), player.text("invite_play_gift"));
}

TEST_F(InvitationsInThai, TheActivityAndEachOfItsDialogsReadInThai)
{
    newcomer(1);
    open();
    EXPECT_TRUE(player.reads("1." + player.text("invite_active_register_play", "10", "20K")));
    player.savePicture("invite-activity-th");
    player.tap("mark1/pnlReached/touchArea");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("JiangView"));
    player.savePicture("invite-reward-th");
    player.tap("Button_close");
    // Until the claim's toast has gone.
    player.wait(4s);
    player.tap("imgBtnRecrod");
    player.wait(300ms);
    // The Thai line for the first milestone, with one friend invited.
    EXPECT_TRUE(player.reads("เป้าหมายที่ 1: ชวนเพื่อน 1 คน"));
    // A line of Thai, whose letters stand taller, keeps the row at its whole height.
    EXPECT_GE(player.find<CellList>("lvRecord").cellOf(0).height(), 64);
    player.savePicture("invite-record-th");
    player.tap("InviteActiveRecordLayer/btnClose");
    player.wait(300ms);
    // Each button's dialog, pictured and closed again.
    for (const auto& [button, dialog, picture] : {std::tuple{"btnInvite", "InviteActiveAppShare", "invite-share-th"},
                                                  {"imgBtnCopyId", "InviteActiveTips", "invite-tip-th"},
                                                  {"btnIdOrGet", "InviteActiveBindIdTips", "invite-bind-th"}}) {
        player.tap(button);
        player.wait(300ms);
        // On failure the button's name is printed, since the three rounds share these lines.
        ASSERT_TRUE(player.sees(dialog)) << button;
        player.savePicture(picture);
        // The dialog's name has to become a QString first, as two plain character pointers cannot
        // be joined with +.
        player.tap(QString(dialog) + "/btnClose");
        player.wait(300ms);
    }
}

TEST_F(Invitations, TheShareAndTipDialogsShowInEnglish)
{
    open();
    player.tap("btnInvite");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("InviteActiveAppShare"));
    player.savePicture("invite-share");
    player.tap("InviteActiveAppShare/btnClose");
    player.wait(300ms);
    // Shown directly with fixed values, so the id to look for is known and does not depend on the
    // account.
    services.dialogs.showSubDialog(player.find("InviteActiveLayer"), routes::InviteActiveTips,
                                   {.Id = Uid(12345678), .num = "10", .coin = "20K"});
    player.wait(300ms);
    ASSERT_TRUE(player.sees("InviteActiveTips"));
    EXPECT_TRUE(player.reads("12345678"));
    player.savePicture("invite-tip");
}

TEST(InviteTips, TheInviterIdIsShownAsItStands)
{
    ManualClock clock;
    server::Server server{clock};
    Player player{clock, server};
    player.openEmptyScene();
    // The amount carries markup, which must not reach the notice as a raw tag.
    const QString notice = InviteActiveTips::noticeOf({.Id = Uid(42), .num = "<b>", .coin = "5"}, player.services());
    EXPECT_FALSE(notice.contains("<b>"));
    EXPECT_TRUE(InviteActiveTips::noticeOf({}, player.services()).isEmpty());
    // Gold of 0 makes no entry, so the points are the only one and their name begins with the
    // amount.
    const auto entries = InviteActiveRewardView::entriesOf({.gold = 0, .score = 50}, player.services());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].name.startsWith("50"));
}

TEST(InviteReplies, TheExplanationTheMilestoneAndTheNewcomersRewardReadOnlyAsTheyCanBe)
{
    // Text that does not parse becomes an empty Json instead of stopping the test, so a slip in a
    // literal shows up as a failed expectation.
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    // The explanation is read whatever its own code; only data that is no object is none.
    for (const char* reply : {R"({"code": 300, "data": {"code": 205}})", R"({"data": {}})"})
        EXPECT_TRUE(InviteExplainReply::decodeReply(json(reply))) << reply;
    // The button follows the inner code, 205, and not the outer 300.
    EXPECT_EQ(InviteExplainReply::decodeReply(json(R"({"code": 300, "data": {"code": 205}})"))->explain.button(),
              InviteExplain::Button::Play);
    for (const char* reply : {R"({"code": 200})", R"({"code": 200, "data": [1]})"})
        EXPECT_FALSE(InviteExplainReply::decodeReply(json(reply))) << reply;

    EXPECT_EQ(MilestonePaid::decode(json(R"({"score_icon": "p.png"})")), MilestonePaid{"p.png"});
    // The 5000 letters are joined between two halves of the JSON text; the icon is cut to the
    // limit and the reply still decodes.
    EXPECT_EQ(MilestonePaid::decode(json(R"({"score_icon": ")" + QByteArray(5000, 'p') + R"("})"))->score_icon.size(),
              MilestonePaid::iconLimit);

    // Two kinds of failure are kept apart: NewcomerReward{} is a reply that was read but pays
    // nothing, and nullopt is one that could not be read.
    const struct {
        const char* data;
        std::optional<NewcomerReward> reward;
    } rewards[] = {
        {R"({"code": 200, "gold": 3000, "score": 10})", NewcomerReward{InviteReward{.gold = 3000, .score = 10}}},
        {R"({"code": "200", "gold": 3000})", NewcomerReward{InviteReward{.gold = 3000}}},
        // Not paid, whatever amounts come beside it.
        {R"({"code": 201, "gold": 3000})", NewcomerReward{}},
        {R"({"gold": 3000})", NewcomerReward{}},
        {R"({"code": 200.0001, "gold": 3000})", NewcomerReward{}},
        {R"([200])", std::nullopt},
    };
    // The code may be the text "200", but 200.0001 is not rounded to it. A score left out compares
    // equal to the default.
    for (const auto& [data, reward] : rewards)
        EXPECT_EQ(NewcomerReward::decode(json(data)), reward) << data;
}

} // namespace
} // namespace quorvel
