/*
 * Checks the newcomer's task list, the quiz that its last task leads to, and the reading of their
 * replies. The plain tests hand made-up rows and JSON to the decoders and row helpers, while the
 * fixture tests tap through the screens and compare what is shown with what the test server
 * received and paid. Hands are played before the balance is noted, so that the difference
 * afterwards is the claim's alone. The waits after a tap give the reply and the redrawn screen
 * time to arrive.
 */
#include "driver/InLobby.h"
#include "features/tasks/DailyRaceLayer.h"
#include "features/tasks/NoviceLayer.h"
#include "features/tutorial/GuideScene.h"
#include "routes/Engagement.h"
#include "routes/Scenes.h"
#include "server/Room.h"
#include "server/Tutorial.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"
#include "wire/common_php.pb.h"

namespace quorvel {
namespace {

using Reward = NoviceTask::Reward;
using ::testing::Contains;

TEST(NoviceRows, ClaimGoOrDoneByProgressAndStatus)
{
    // Progress is compared with the target first at equal numbers: 3 of 3 unclaimed is a claim,
    // the same 3 of 3 with status 1 is done, and 2 of 3 still sends the player off to play.
    EXPECT_EQ(NoviceLayer::stateOf({.u_number = 3, .number = 3, .status = 0}), NoviceLayer::RowState::Claim);
    EXPECT_EQ(NoviceLayer::stateOf({.u_number = 3, .number = 3, .status = 1}), NoviceLayer::RowState::Done);
    EXPECT_EQ(NoviceLayer::stateOf({.u_number = 2, .number = 3, .status = 0}), NoviceLayer::RowState::Go);
}

TEST_F(Journey, NoviceRewardsShowChipsThenPointsWhateverTheirOrder)
{
    const Services& services = player.services();
    // In a reward pair the first number is the kind, 1 for chips and 2 for points, and the second
    // is the amount.
    const auto text = [&](std::vector<Reward> rewards) {
        return NoviceLayer::rewardText(rewards, services.formats, services.texts);
    };
    // With two rewards the chips are shortened, 5000 to 5K, and both lines carry their caption.
    const QString both =
        "x5K" + services.texts("invite_active_coin") + "\nx20" + services.texts("invite_active_intergral");
    EXPECT_EQ(text({{1, 5000}, {2, 20}}), both);
    EXPECT_EQ(text({{2, 20}, {1, 5000}}), both);
    // A single reward is its plain amount.
    EXPECT_EQ(text({{1, 5000}}), "x5000");
    // Only the chips are shortened: 2500 points stay x2500 and do not become 2.5K.
    EXPECT_EQ(text({{2, 2500}, {1, 5000}}),
              "x5K" + services.texts("invite_active_coin") + "\nx2500" + services.texts("invite_active_intergral"));
    EXPECT_EQ(text({{2, 20}}), "x20");
    // A kind that is neither chips nor points prints nothing but still counts as a second reward,
    // so the points keep their caption, unlike the lone x20 above.
    EXPECT_EQ(text({{7, 1}, {2, 20}}), "x20" + services.texts("invite_active_intergral"));
    EXPECT_EQ(text({}), "");
}

TEST(QuizReplies, ReadQuestionsOfTwoOrThreeAndTheAnswer)
{
    // Four entries go in and two come out: the one without an id and the bare 7 are dropped
    // without spoiling the rest. An empty third option makes a question of two.
    const auto list = QuizQuestion::listOf(*Json::parse(R"([
        {"id": 4, "question": "Two?", "optiona": "Yes", "optionb": "No", "optionc": "", "atype": "0", "btype": "0"},
        {"id": 5, "question": "Three?", "optiona": "a.png", "optionb": "B", "optionc": "C", "atype": "1"},
        {"question": "No id"}, 7])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].options, QStringList({"Yes", "No"}));
    EXPECT_EQ(list[1].options.size(), 3);
    // Type "1" marks an option as a picture; the types left out for B and C read as plain text.
    EXPECT_EQ(list[1].pictured, (std::vector<bool>{true, false, false}));
    // The reply's names differ from the fields: "result" says whether this answer was right, while
    // "right" is the count of right answers so far and goes to rights.
    EXPECT_EQ(QuizAnswer::decode(*Json::parse(R"({"result": 1, "status": true, "right": 2, "num": 2000})")),
              (QuizAnswer{.right = true, .over = true, .rights = 2, .won = 2000}));
    EXPECT_FALSE(QuizAnswer::decode(Json()));
}

struct Novice : InLobby {
    // As the lobby's newcomer button does.
    void open()
    {
        player.tap("bgTop/btnPnlNoviceTrain");
        player.wait(400ms);
    }
    // Looks the row up afresh at each call, so a check made after the list came back reads the new
    // row and not the one that was tapped. Indexes start at 0.
    Node row(int index) const { return player.find<ListView>("ListView_task").rows().at(index); }
};

// The district decides the language of the texts, the server's titles included.
struct NoviceInThai : Novice {
    QString district() const override { return "Thailand"; }
};

TEST_F(Novice, ATaskDoneClaimsOncePaysOnceAndTheListComesBackWithItDone)
{
    play(GameID::ZJH, 3);
    open();
    ASSERT_TRUE(player.sees("NoviceLayer"));
    EXPECT_TRUE(player.reads("3/3"));
    EXPECT_TRUE(player.reads(player.text("txt_receive")));
    player.savePicture("novice-list");
    // Noted after the three hands, whose own wins and losses would otherwise be mixed into the
    // 5,000 expected.
    const Chips before = player.account().money();
    const qint64 points = player.account().score;
    const Node claim = row(1).find("Button_go");
    player.tap(claim);
    // The second tap goes in only if the button still takes one. Whether the button is shut or the
    // tap is ignored, a single claim may reach the server.
    if (player.canTap(claim))
        player.tap(claim);
    // The list stays while the claim waits for its reward.
    player.wait(400ms);
    EXPECT_EQ(sent(CMD::CLIENT_ACTIVE_TASK_REWARD), 1u);
    EXPECT_EQ(player.account().money(), before + 5'000);
    EXPECT_EQ(player.account().score, points + 20);
    // One caption for the chips and one for the points.
    EXPECT_EQ(player.allInSight("txtCaption").size(), 2u);
    player.savePicture("novice-reward");
    player.tap("Button_close");
    player.wait(400ms);
    ASSERT_TRUE(player.sees("NoviceLayer"));
    EXPECT_TRUE(row(1).find("Image_done").isShown());
    EXPECT_FALSE(row(1).find("Button_go").isShown());
    // Checked again once the reward is closed and the list redrawn, since neither step may pay a
    // second time.
    EXPECT_EQ(player.account().money(), before + 5'000);
}

TEST_F(Novice, AClaimLostOnTheWayKeepsTheListAndPaysOnceWhenTriedAgain)
{
    play(GameID::ZJH, 3);
    open();
    const Chips before = player.account().money();
    // A silent server leaves the claim unanswered, and the unchanged balance further down shows
    // that it was not paid either.
    server.hall.setSilent(true);
    player.tap(row(1).find("Button_go"));
    EXPECT_FALSE(player.canTap("Button_close")) << "the list is held while the claim waits";
    EXPECT_TRUE(player.sees("NoviceLayer"));
    // One second past the time-out, so the client has given up on the claim before the server
    // speaks again.
    player.wait(UiMgr::requestTimeOut + 1s);
    server.hall.setSilent(false);
    // The first tap asks the list what became of the claim, and sends none: the list says it never went.
    server.hall.forgetReceived();
    player.tap(row(1).find("Button_go"));
    player.wait(400ms);
    EXPECT_EQ(sent(CMD::CLIENT_ACTIVE_TASK_REWARD), 0u);
    EXPECT_EQ(player.account().money(), before);
    // Now that the list has shown the task as still unclaimed, this second tap sends the claim
    // itself.
    player.tap(row(1).find("Button_go"));
    player.wait(400ms);
    EXPECT_EQ(sent(CMD::CLIENT_ACTIVE_TASK_REWARD), 1u);
    EXPECT_EQ(player.account().money(), before + 5'000);
}

TEST_F(Novice, TheFirstTaskLeadsToTheTutorialTableAndIsDoneOnceItsRewardIsPaid)
{
    open();
    ASSERT_TRUE(player.sees("NoviceLayer"));
    // No tutorial has been played yet, so the row stands at 0 of 1 and its button leads away
    // instead of claiming.
    EXPECT_EQ(row(0).find<Label>("Text_process").text(), "0/1");
    player.tap(row(0).find("Button_go"));
    player.wait(1s);
    EXPECT_FALSE(player.sees("NoviceLayer"));
    ASSERT_TRUE(services.stage.runningScene().as<GuideScene>()) << "the newcomer's first task is not the tutorial";

    // As the table's end asks, once its hand has been played.
    Lifetime asking;
    // The request belongs to the lifetime declared just before it, which therefore outlives it.
    // The reply's content is ignored and nothing on screen is held, because only the payment on
    // the server matters here.
    Waiting claim(services, asking.owner());
    claim.change<common_php_pb::Newguide>(CMD::SERVER_GUIDE, Query("user.newguide"),
                                          [](const common_php_pb::Newguide&) {}, {.hold = Held::none()});
    player.wait(100ms);
    ASSERT_TRUE(server::Tutorial::isPaid(player.account()));
    services.app.enterScene(routes::HallScene);
    player.wait(1s);
    // Whatever dialogs the hall has put up are closed first, as they could cover the newcomer
    // button that open() taps.
    services.dialogs.CloseAllDialog();
    open();
    ASSERT_TRUE(player.sees("NoviceLayer"));
    EXPECT_EQ(row(0).find<Label>("Text_process").text(), "1/1");
    // Taken after the tutorial's own reward was paid, so the 2,000 below is what claiming the task
    // adds to it.
    const Chips before = player.account().money();
    player.tap(row(0).find("Button_go"));
    player.wait(400ms);
    EXPECT_EQ(player.account().money(), before + 2'000);
}

TEST_F(Novice, TheQuizTakesOneAnswerAtATimeAndEndsWithTheChipsWon)
{
    open();
    // The quiz's task, the last, leads to it.
    player.find<ListView>("ListView_task").scrollToEnd();
    player.wait(100ms);
    // The index counts from the top of the list whatever is scrolled; the scroll above only brings
    // the seventh row where it can be tapped.
    player.tap(row(6).find("Button_go"));
    player.wait(400ms);
    EXPECT_FALSE(player.sees("NoviceLayer"));
    ASSERT_TRUE(player.sees("DailyRace"));
    // Gives the number of the right option, counted from 1. The quiz asks three of these six, so
    // the answer is looked up by the text shown and not by position.
    const std::map<QString, int> answers{
        {"How many cards does each player hold at three-card?", 2},
        {"Which hand is the strongest at three-card?", 1},
        {"Is A-2-3 the lowest straight?", 1},
        {"How many seats has a hold'em table?", 2},
        {"How many bet areas has the Hundreds table?", 1},
        {"Which is higher in a flush?", 1},
    };
    const Chips before = player.account().money();
    bool pictured = false;
    for (int question = 0; question < 3; ++question) {
        const QString asked = player.find<Label>("Text_question").text();
        // Stops on a question the table lacks, before the lookups below could fail on it.
        ASSERT_TRUE(answers.contains(asked)) << asked.toStdString();
        const QString panel = player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2";
        // Nothing is sent while no answer is chosen.
        player.tap("Button_sure");
        player.wait(100ms);
        // Only the answers of earlier rounds have been sent: none in the first round, one in the
        // second.
        EXPECT_EQ(sent(CMD::NOVICE_CHECK_ANSWER), size_t(question));
        // Chooses another option first and then the right one. With 2 as the answer, box 1 is
        // ticked, then box 2, and box 1 must have lost its tick.
        player.tap(panel + "/CheckBox_" + QString::number(answers.at(asked) == 1 ? 2 : 1));
        player.tap(panel + "/CheckBox_" + QString::number(answers.at(asked)));
        EXPECT_EQ(player.allInSight(panel + "/CheckBox_1")[0].get("checked").toBool(), answers.at(asked) == 1);
        if (!pictured) {
            player.savePicture("quiz-question");
            pictured = true;
        }
        player.tap("Button_sure");
        // A double tap while the answer goes and its mark plays never skips a question.
        if (player.canTap("Button_sure"))
            player.tap("Button_sure");
        player.wait(300ms);
        ASSERT_TRUE(player.canTap("Button_sure"));
        // This tap comes 300 ms after the answer, with the button taking taps again, and must not
        // send another answer.
        player.tap("Button_sure");
        EXPECT_EQ(sent(CMD::NOVICE_CHECK_ANSWER), size_t(question + 1));
        player.wait(1s);
    }
    EXPECT_TRUE(player.reads("3,000"));
    EXPECT_FALSE(player.find("Text_question").isShown());
    // The result wraps at 660 points, in its own colour and size, centred.
    const auto* result = dynamic_cast<const RichLabel*>(player.find("txtResult").view());
    // Stops here if the view is of another kind, as the next check reads through the pointer.
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->richString().startsWith("<default color=#dca18d align=center size=30 width=660/>"));
    player.savePicture("quiz-result");
    EXPECT_EQ(player.account().money(), before + 3'000);
    player.tap("Button_sure");
    player.wait(200ms);
    EXPECT_FALSE(player.sees("DailyRace"));

    // Nothing is left today: the quiz is over at once, and its mask closes it.
    services.dialogs.showDialog(routes::DailyRaceLayer);
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("daily_race_over")));
    player.tapAt({20, 20});
    player.wait(200ms);
    EXPECT_FALSE(player.sees("DailyRace"));
    EXPECT_EQ(player.account().money(), before + 3'000);
}

TEST_F(Novice, AFailedAnswerFreesTheButtonForAnotherTry)
{
    services.dialogs.showDialog(routes::DailyRaceLayer);
    player.wait(300ms);
    const QString panel = player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2";
    player.tap(panel + "/CheckBox_1");
    // Puts a failure in place of the server's own reply to the next answer only; the retry gets
    // the usual one.
    server.hall.answerNext(CMD::NOVICE_CHECK_ANSWER,
                           {server::jsonPacket(CMD::NOVICE_CHECK_ANSWER, {{"code", 500}, {"msg", "later"}})});
    player.tap("Button_sure");
    player.wait(1s);
    // The option is not chosen again, so the second request also shows that the choice outlived
    // the failure.
    player.tap("Button_sure");
    player.wait(100ms);
    EXPECT_EQ(sent(CMD::NOVICE_CHECK_ANSWER), 2u);
}

TEST_F(NoviceInThai, ListsTheTasksAndAsksTheQuizInThai)
{
    play(GameID::ZJH, 3);
    open();
    EXPECT_TRUE(player.reads(player.text("txt_go_to")));
    // The titles are the server's, in the player's language.
    EXPECT_FALSE(player.reads("Play the tutorial hand"));
    EXPECT_TRUE(player.reads("เล่นตาสอนเล่น"));
    player.savePicture("novice-th");
    player.tap(row(1).find("Button_go"));
    player.wait(400ms);
    // The reward names the amount whole, 5000, where the list's text shortens it to 5K.
    EXPECT_TRUE(player.reads("5000" + player.text("invite_active_coin")));
    player.savePicture("novice-reward-th");
    services.dialogs.CloseAllDialog();
    player.wait(300ms);
    services.dialogs.showDialog(routes::DailyRaceLayer);
    player.wait(400ms);
    EXPECT_TRUE(player.reads(player.text("daily_race_sure")));
    EXPECT_TRUE(player.textOf("Text_question").contains("?"));
    EXPECT_FALSE(player.textOf("Text_question").contains("How"));
    player.savePicture("quiz-th");
    // Takes the first option whether right or wrong: the quiz ends after three answers either way.
    for (int question = 0; question < 3; ++question) {
        const QString panel = player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2";
        player.tap(panel + "/CheckBox_1");
        player.tap("Button_sure");
        player.wait(1500ms);
    }
    EXPECT_FALSE(player.find("Text_question").isShown());
    player.savePicture("quiz-result-th");
}

TEST(NoviceReplies, RewardsAndQuestionsReadOnlyAsTheyCanBe)
{
    // Text that does not parse becomes an empty value, so a slip in a sample shows up as a failed
    // comparison.
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    const QByteArray long_(10'000, 'x');
    // Entries that are not objects are skipped, a number is read as text and overlong texts are
    // cut to their limits, but a reply that is not a list is refused whole.
    const struct {
        QByteArray data;
        std::optional<NoviceRewards> rewards;
    } rewards[] = {
        {R"([{"note": "5,000 chips", "img": "c.png"}, 3, {"note": 7}])",
         NoviceRewards{{{.note = "5,000 chips", .img = "c.png"}, {.note = "7"}}}},
        {R"([{"note": ")" + long_ + R"(", "img": ")" + long_ + R"("}])",
         NoviceRewards{
             {{.note = QString(NoviceRewards::noteLimit, 'x'), .img = QString(NoviceRewards::imgLimit, 'x')}}}},
        {R"({"note": "5,000 chips"})", std::nullopt},
    };
    // The message shows only the first 60 bytes, because one sample runs past 20,000.
    for (const auto& [data, expected] : rewards)
        EXPECT_EQ(NoviceRewards::decode(json(data)), expected) << data.left(60).toStdString();

    const auto questions = QuizQuestions::decode(
        json(R"([{"id": 4, "question": ")" + long_ + R"(", "optiona": ")" + long_ + R"(", "optionb": "B"}, 5])"));
    ASSERT_TRUE(questions);
    ASSERT_EQ(questions->list.size(), 1u);
    EXPECT_EQ(questions->list[0].question.size(), QuizQuestion::textLimit);
    EXPECT_EQ(questions->list[0].options[0].size(), QuizQuestion::textLimit);
    EXPECT_EQ(QuizQuestions::decode(json(R"({"id": 4, "question": "Two?"})")), std::nullopt);
}

} // namespace
} // namespace quorvel
