/*
 * Checks the daily task list and the places its tasks lead to. Rows built by hand pin down the
 * button and the progress of a task, the fixture tests play hands and claim through the screen,
 * and the title tests replace the server's next list with one of their own. A claim shuts the list
 * until it is answered or timed out, so the order of tap, wait and check matters in the claiming
 * tests. Payments are measured against a balance read after the hands.
 */
#include "driver/InLobby.h"
#include "features/tasks/Jumps.h"
#include "features/tasks/RewardLayer.h"
#include "routes/Engagement.h"
#include "routes/Read.h"
#include "server/Membership.h"
#include "server/Room.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using Action = RewardLayer::RowAction;

// Builds the row through the wire message and its decoder, so the tests see what a server's row
// would give. The result is read without a check, so the arguments must make a row that decodes.
TaskRow task(const std::string& parentClass, int done, int target, int status)
{
    task_pb::atask row;
    row.set_parent_class(parentClass);
    row.set_u_number(done);
    row.set_number(target);
    row.set_status(status);
    return *TaskRow::decode(row);
}

TEST(TaskRows, ClaimGoOrCheckByClassProgressAndStatus)
{
    // For a play task, reaching the target with status 0 gives a claim, falling short at 4 of 5
    // gives the way to the table, and status 1 leaves nothing to do.
    EXPECT_EQ(RewardLayer::actionOf(task("play", 5, 5, 0)), Action::Claim);
    EXPECT_EQ(RewardLayer::actionOf(task("play", 4, 5, 0)), Action::Go);
    EXPECT_EQ(RewardLayer::actionOf(task("play", 5, 5, 1)), Action::None);
    // A finished sign-in task leads to the sign-in rather than claiming; claimed, it still opens it.
    EXPECT_EQ(RewardLayer::actionOf(task("login", 1, 1, 0)), Action::Go);
    EXPECT_EQ(RewardLayer::actionOf(task("monthsign", 1, 1, 1)), Action::Check);
    // Held between 0 and 100: 7 of 5 would be 140 and gives 100, 1 of 3 is rounded down to 33, and
    // a target of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(RewardLayer::percentOf(task("play", 7, 5, 0)), 100);
    EXPECT_EQ(RewardLayer::percentOf(task("play", 1, 3, 0)), 33);
    EXPECT_EQ(RewardLayer::percentOf(task("play", 1, 0, 0)), 0);
}

struct Tasks : InLobby {
    // Opens the list directly by its route, and waits for the server's rows to be drawn.
    void open() { openOnLobby(routes::RewardLayer, {}, 500ms); }
    Node row(int index) const { return player.find<ListView>("ListView_task").rows().at(index); }
};

struct TasksInThai : Tasks {
    QString district() const override { return "Thailand"; }
};

TEST_F(Tasks, HandsReallyPlayedFinishTasksThatClaimOnceEachAndAllAtOnce)
{
    play(GameID::ZJH, 5, 100);
    open();
    EXPECT_TRUE(player.reads("Play 5 hands"));
    EXPECT_TRUE(player.reads("5/5"));
    // Collecting everything is offered because finished tasks are waiting.
    EXPECT_TRUE(player.canTap("getAllBtn"));
    // Each row names what it pays, and shows a picture of its kind of task.
    EXPECT_EQ(row(0).find<Label>("reward/txtReward").text(), "3,000");
    EXPECT_EQ(row(1).find<Label>("reward/txtReward").text(), "5,000");
    EXPECT_EQ(row(0).find<Picture>("Image_icon").picture(), "task/play-basechips");
    EXPECT_EQ(row(1).find<Picture>("Image_icon").picture(), "task/play");
    EXPECT_EQ(row(2).find<Picture>("Image_icon").picture(), "task/play-blindchips");
    player.savePicture("tasks-list");
    const Chips before = player.account().money();
    const Node claim = row(0).find("Button_lingqu");
    player.tap(claim);
    // The gate is shut from the tap: a double tap sends nothing more, and the mask does not close the list.
    if (player.canTap(claim))
        player.tap(claim);
    // A tap in the corner falls on the mask outside the list, which must stay open while the claim
    // is out.
    player.tapAt({30, 30});
    player.wait(100ms);
    EXPECT_EQ(sent(CMD::CLIENT_GET_TASK), 1u);
    EXPECT_EQ(player.account().money(), before + 3'000);
    EXPECT_TRUE(player.reads(player.text("get_chips", "3,000")));
    EXPECT_TRUE(player.sees("Reward"));
    player.savePicture("tasks-claimed");
    player.wait(RewardLayer::celebration);
    // The list came again: the claimed task's mark takes no tap, and leads nowhere.
    EXPECT_FALSE(player.canTap(row(0).find("Button_lingqu")));

    player.tap("getAllBtn");
    // Checked with no wait in between: the button is shut by the tap itself, not by the reply.
    EXPECT_FALSE(player.canTap("getAllBtn"));
    player.wait(100ms);
    EXPECT_EQ(sent(CMD::CLIENT_GET_TASK_MORE), 1u);
    // The first task was already paid, so collecting the rest adds only the second one's 5,000,
    // which makes 8,000 in total.
    EXPECT_EQ(player.account().money(), before + 3'000 + 5'000);
    player.wait(RewardLayer::celebration);
    // Still shut after the celebration, this time because no finished task is left to collect.
    EXPECT_FALSE(player.canTap("getAllBtn"));
    player.tap("close");
    player.wait(200ms);
    EXPECT_FALSE(player.sees("Reward"));
}

TEST_F(Tasks, AClaimThatIsNeverAnsweredOpensTheGateAgainAfterItsTimeOut)
{
    play(GameID::ZJH, 5, 0);
    open();
    const Chips before = player.account().money();
    server.hall.setSilent(true);
    player.tap(row(0).find("Button_lingqu"));
    // Well inside the time-out, so the claim is still waiting and the list cannot be closed.
    player.wait(2s);
    EXPECT_FALSE(player.canTap("close")) << "the list is held while the claim waits";
    EXPECT_TRUE(player.sees("Reward"));
    // Together with the 2 s already spent, this passes the time-out and lets the list take taps
    // again.
    player.wait(UiMgr::requestTimeOut);
    server.hall.setSilent(false);
    // The first tap asks the list what became of the claim, and sends none: the list says it never went.
    server.hall.forgetReceived();
    player.tap(row(0).find("Button_lingqu"));
    player.wait(100ms);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_GET_TASK).size(), 0u);
    EXPECT_EQ(player.account().money(), before);
    // The list has come back with the task unclaimed, so this tap sends the claim, the only one
    // since the log was cleared.
    player.tap(row(0).find("Button_lingqu"));
    player.wait(100ms);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_GET_TASK).size(), 1u);
    EXPECT_EQ(player.account().money(), before + 3'000);
    player.wait(RewardLayer::celebration);
    player.tap("close");
    player.wait(200ms);
    EXPECT_FALSE(player.sees("Reward"));
}

TEST_F(Tasks, AnUnfinishedTaskLeadsToItsTableAndTheSignInTaskToTheSevenDayCard)
{
    // Jumps as the sign-in row would, without needing such a row in the list.
    jumpTo(services, JumpFrom::TaskList, services.stage.runningScene().node(), "login", 0, "sign");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("sign"));
    services.dialogs.CloseAllDialog();
    player.wait(300ms);
    open();
    EXPECT_TRUE(player.reads(player.text("txt_go_to")));
    // No hands were played in this test, so the first row is unfinished and its button asks to
    // enter a room.
    player.tap(row(0).find("Button_lingqu"));
    player.wait(300ms);
    const auto entries = server.hall.received(CMD::CLIENT_COMM_USER_LOGIN_ROOM);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(Tasks, TheVipLoginTaskAsksTheServerWhateverTheLocalRecordSays)
{
    // A membership the server holds and the local record does not know, and none at all.
    server::grantVip(player.account(), 1, 5, clock.wallTime());
    // The member's round has to come first: the other one marks the membership expired on the
    // account, and nothing sets it back.
    for (const bool member : {true, false}) {
        if (!member)
            player.account().vipExpired = true;
        for (const JumpFrom from : {JumpFrom::TaskList, JumpFrom::NoviceList}) {
            // Cleared in each round, so the local record never shows a membership. If the jump
            // relied on it, the member's round would open nothing.
            services.userInfo.vip = {};
            server.hall.forgetReceived();
            jumpTo(services, from, services.stage.runningScene().node(), "login", 0, "vip");
            player.wait(500ms);
            // One request goes out for a member and a non-member alike; only the server's answer
            // decides whether the card opens.
            EXPECT_EQ(server.hall.received(CMD::CLIENT_LOGIN_VIP).size(), 1u) << member;
            EXPECT_EQ(player.sees("VipLoginLayer"), member);
            services.dialogs.CloseAllDialog();
            player.wait(300ms);
        }
    }
}

TEST_F(Tasks, ATitleOfTwoPartsWithoutABarShowsWholeOnOneLine)
{
    // No target is set, so it stays 0 and the row has no bar. The "@" parts the title, and is
    // shown as a space when the parts share one line.
    task_pb::alist list;
    task_pb::atask& row = *list.add_tasklist();
    row.set_id(9);
    row.set_parent_class("login");
    row.set_type("sign");
    row.set_name("Sign in@every day");
    server.hall.answerNext(CMD::CLIENT_TASK_LIST, {Packet(CMD::CLIENT_TASK_LIST, list)});
    open();
    EXPECT_EQ(player.textOf("Text_des"), "Sign in every day");
    EXPECT_FALSE(player.sees("txtTitle1"));
}

TEST_F(Tasks, ATitleOfThreePartsShowsWholeWithoutABarAndNotAtAllWithOne)
{
    // The same three-part title is tried with target 0, which has no bar and shows it whole, and
    // with target 5, whose bar leaves it out.
    const struct {
        int target;
        QString shown;
    } cases[] = {{0, "Sign in every day"}, {5, ""}};
    for (const auto& c : cases) {
        task_pb::alist list;
        task_pb::atask& row = *list.add_tasklist();
        row.set_id(9);
        row.set_parent_class("play");
        row.set_type("playtype");
        row.set_number(c.target);
        row.set_name("Sign in@every@day");
        server.hall.answerNext(CMD::CLIENT_TASK_LIST, {Packet(CMD::CLIENT_TASK_LIST, list)});
        open();
        EXPECT_EQ(player.textOf("Text_des"), c.shown) << c.target;
        // Tells a label that is out of sight from one that is merely blank.
        EXPECT_EQ(player.sees("Text_des"), !c.shown.isEmpty()) << c.target;
        EXPECT_FALSE(player.sees("txtTitle1")) << c.target;
        // Closed so that the next round opens a new list, which asks the server again and gets
        // that round's row.
        player.tap("close");
        player.wait(300ms);
    }
}

TEST_F(Tasks, ATaskWhoseTextsRunToAMegabyteShowsItsTitleCutToALine)
{
    // 1 << 20 is 1,048,576 characters, put into the class, type, icon and title alike, so the list
    // has to survive it in each of them.
    const std::string huge(1 << 20, 't');
    task_pb::alist list;
    task_pb::atask& row = *list.add_tasklist();
    row.set_id(9);
    row.set_parent_class(huge);
    row.set_type(huge);
    row.set_icon(huge);
    row.set_name(huge);
    server.hall.answerNext(CMD::CLIENT_TASK_LIST, {Packet(CMD::CLIENT_TASK_LIST, list)});
    open();
    EXPECT_EQ(player.textOf("Text_des"), QString(bound::title, 't'));
}

TEST_F(TasksInThai, ListsTheDaysTasksInThai)
{
    play(GameID::ZJH, 5);
    open();
    // A title of two parts on its two lines, in the player's language.
    EXPECT_TRUE(player.reads("เล่น 5 ตา"));
    EXPECT_TRUE(player.reads("ที่โต๊ะไพ่สามใบ"));
    EXPECT_TRUE(player.reads(player.text("txt_receive")));
    player.savePicture("tasks-list-th");
    // Five hands finish the first task, so this tap claims it and the picture shows the reward in
    // Thai.
    player.tap(row(0).find("Button_lingqu"));
    player.wait(300ms);
    player.savePicture("tasks-claimed-th");
}

} // namespace
} // namespace quorvel
