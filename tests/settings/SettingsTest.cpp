/*
 * Plays the settings, help, question and feedback screens with taps, typing and waits, then checks
 * what is shown, what is stored and what the local servers received. The settings fixture signs in
 * and opens the dialog from the hall, and the feedback fixture builds on it; signing in has to
 * come first, since both dialogs are reached through a hall button. Two plain tests check the
 * switch rules and the cutting of long texts without a player. The last test walks through the
 * screens once for each language and saves pictures.
 */
#include "routes/Settings.h"
#include "driver/Player.h"
#include "features/settings/Faq.h"
#include "features/settings/SettingInfo.h"
#include "features/tutorial/GuideScene.h"
#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/Tips.h"
#include "server/Feedback.h"
#include "server/Request.h"
#include "wire/Commands.h"
#include "wire/question.pb.h"

namespace quorvel {
namespace {

struct Settings : Journey {
    void signIn(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        // Gives the hall time to come up, because the openers tap its buttons straight away.
        player.wait(1s);
    }

    void openSettings()
    {
        player.tap("btnMore");
        player.tap("btnSetting");
        player.wait(300ms);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and its later taps fail as well.
        ASSERT_TRUE(player.sees("SettingLayer"));
    }

    // Gives the raw number, whose meaning depends on the key: 0 is on for "Music" and "Sound" but
    // off for "Shock" and "TuiSong".
    int stored(const char* key) const { return player.services().gameData.getGameData<int>(key); }
    // A switch is read by its picture: btnSwitchOpen.png means on and btnSwitchClose.png means
    // off.
    QString switchOf(const char* button) const { return player.find<Picture>(button).picture(); }
};

TEST(SettingSwitches, EachKeyHasItsOwnPolarity)
{
    // The first of each pair says whether the switch is on at a stored 0, the second whether it is
    // on at a stored 1. Music is on at 0, vibration at 1.
    const std::map<QString, std::pair<bool, bool>> onWhen{
        {"Music", {true, false}}, {"Sound", {true, false}}, {"Shock", {false, true}}, {"TuiSong", {false, true}}};
    for (const auto& rule : SettingInfo::switches) {
        // at() throws for a key that the table lacks, so a switch added to SettingInfo::switches
        // fails here until its polarity is written down.
        EXPECT_EQ(SettingInfo::isOn(rule, 0), onWhen.at(rule.key).first) << rule.key;
        EXPECT_EQ(SettingInfo::isOn(rule, 1), onWhen.at(rule.key).second) << rule.key;
    }
}

TEST(FaqReply, ATabAQuestionAndAnAnswerOfAnyLengthAreCutToTheirBounds)
{
    // The same text of 1,048,576 characters serves as tab, question and answer. The tab and the
    // question are cut to the title bound, the answer to the page bound.
    const std::string huge(1 << 20, 'q');
    question_pb::Question reply;
    question_pb::Qlist& list = *reply.add_qlist();
    list.set_tab(huge);
    question_pb::Qa& pair = *list.add_qa();
    pair.set_q(huge);
    pair.set_a(huge);
    const std::vector<FaqTopic> topics = Faq::decode(reply)->topics;
    ASSERT_EQ(topics.size(), 1);
    EXPECT_EQ(topics[0].tab.size(), bound::title);
    ASSERT_EQ(topics[0].pairs.size(), 1);
    EXPECT_EQ(topics[0].pairs[0].wen.size(), bound::title);
    EXPECT_EQ(topics[0].pairs[0].da.size(), bound::page);
}

TEST_F(Settings, TheSwitchesStartFromTheStoreAndTakeEffectAtOnce)
{
    signIn();
    // Stored before the dialog opens, since the switches take their state from the store. For this
    // key 1 means on.
    player.services().gameData.setGameData("TuiSong", 1);
    openSettings();
    // A first start: music and effects on, vibration off; push as it was stored.
    EXPECT_EQ(switchOf("btnMusic"), "set/btnSwitchOpen.png");
    EXPECT_EQ(switchOf("btnSoundEffect"), "set/btnSwitchOpen.png");
    EXPECT_EQ(switchOf("btnVibration"), "set/btnSwitchClose.png");
    EXPECT_EQ(switchOf("btnPush"), "set/btnSwitchOpen.png");
    EXPECT_EQ(player.textOf("txtAccount"), player.text("tourist_account"));
    EXPECT_EQ(player.textOf("txtVersion"), "V1.5.5");

    RecordedAudio& speaker = player.device.speaker;
    // The music has to be playing already, or the silence after the tap below would prove nothing.
    ASSERT_EQ(speaker.music, "music_main");
    player.tap("btnMusic");
    EXPECT_TRUE(speaker.music.isEmpty());
    EXPECT_THAT(speaker.released, testing::ElementsAre("music_main")) << "switched off, the music is released";
    // The stored number runs against the switch: turning the music off stores 1, turning it on
    // again stores 0.
    EXPECT_EQ(stored("Music"), 1);
    player.tap("btnMusic");
    EXPECT_EQ(speaker.music, "music_main");
    EXPECT_TRUE(speaker.musicLoops);
    EXPECT_EQ(stored("Music"), 0);

    // The click comes before the switch: the tap that turns effects off clicks, the one that turns them on does not.
    speaker.forget();
    player.tap("btnSoundEffect");
    EXPECT_EQ(speaker.effects.count("sound_hall_click"), 1);
    EXPECT_EQ(stored("Sound"), 1);
    // Clears the click of the tap before, so that the count of 0 below speaks for the next tap
    // alone.
    speaker.forget();
    player.tap("btnSoundEffect");
    EXPECT_EQ(speaker.effects.count("sound_hall_click"), 0);
    EXPECT_EQ(stored("Sound"), 0);

    player.tap("btnVibration");
    player.tap("btnPush");
    // These two keys count the other way from the music: vibration went from off to on and stores
    // 1, push went from on to off and stores 0.
    EXPECT_EQ(stored("Shock"), 1);
    EXPECT_EQ(stored("TuiSong"), 0);
    // The path names the layer because the other dialogs have a btnClose too.
    player.tap("SettingLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.services().dialogs.isDialogExist(routes::SettingInfo));
    // Opened afresh, so the pictures checked next come from the stored values and not from the
    // taps.
    openSettings();
    EXPECT_EQ(switchOf("btnVibration"), "set/btnSwitchOpen.png");
    EXPECT_EQ(switchOf("btnPush"), "set/btnSwitchClose.png");
}

TEST_F(Settings, TheVersionCarriesADotOnlyWhenANewerOneIsNamed)
{
    signIn();
    openSettings();
    // The dot is a child of the version label, so a label without children carries none.
    EXPECT_TRUE(player.find("txtVersion").children().empty());
    player.tap("SettingLayer/btnClose");
    player.services().config.newVersion = true;
    openSettings();
    const auto marks = player.find("txtVersion").children();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(Picture(marks.front().state()).picture(), "common/icon_red_1.png");
}

TEST_F(Settings, SwitchingAccountLogsOutToTheLoginButtons)
{
    signIn();
    openSettings();
    player.tap("btnSwitch");
    EXPECT_FALSE(player.sees("SettingLayer"));
    player.wait(2s);
    EXPECT_TRUE(player.sees("btnGuess"));
    // Logging out by choice must not bring up the retry layer.
    EXPECT_FALSE(player.sees("RetryLayer"));
}

TEST_F(Settings, TheTutorialButtonOpensTheTutorialTable)
{
    signIn();
    openSettings();
    player.tap("pnlBtnBegin");
    player.wait(1s);
    EXPECT_EQ(player.opened.last(), routes::GuideScene.path);
    EXPECT_TRUE(player.services().stage.runningScene().as<GuideScene>());
}

TEST_F(Settings, HelpAndQuestionsGoBackToTheSettings)
{
    signIn();
    openSettings();
    player.tap("pnlBtnHelp");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("HelpLayer"));
    EXPECT_FALSE(player.sees("SettingLayer"));
    // The help opens with one of its lists shown and the other hidden; the buttons below change
    // which one is seen.
    EXPECT_TRUE(player.sees("ListView_paixing") && !player.sees("ListView_tableBtn"));
    player.tap("pnlBtnTable");
    const auto pages = player.find<ListView>("ListView_tableBtn").rows();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Picture(pages.front().state()).picture(), "Hall/help/help_2_2.png");
    player.tap("pnlBtnCardType");
    EXPECT_EQ(player.find<ListView>("ListView_des").count(), 4);
    // A tap on the mask closes the help as its close button does, and the settings come back.
    player.tap("HelpLayer/Panel_mask");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("HelpLayer"));
    ASSERT_TRUE(player.sees("SettingLayer"));

    // Opened from a room list, it goes back there.
    player.tap("SettingLayer/btnClose");
    // With roomEnter set, closing the help must not open the settings, which were not open before
    // it.
    player.services().dialogs.showDialog(routes::HelpView, {.roomEnter = true});
    player.wait(300ms);
    player.tap("HelpLayer/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("HelpLayer") || player.sees("SettingLayer"));

    openSettings();
    player.tap("pnlBtnFAQ");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("HelpFQALayer"));
    const auto questions = [this] {
        QStringList asked;
        // Keeps only what stands before the first full stop, so "1.Asked" becomes "1" and the list
        // shows the numbering alone.
        for (const Node& row : player.find<ListView>("ListView_wenti").rows())
            asked.append(row.find<Label>("Label_Wen").text().section('.', 0, 0));
        return asked;
    };
    const auto tabs = player.find<ListView>("lvTabs").rows();
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[0].find<Label>("txt").text(), "Three-card");
    // A column of tabs, each one tab's height below the one before.
    for (size_t tab = 1; tab < tabs.size(); ++tab)
        EXPECT_NEAR(tabs[0].boundsInScene().center().y() - tabs[tab].boundsInScene().center().y(),
                    double(tab) * tabs[0].height(), 0.01)
            << "tab " << tab + 1;
    EXPECT_EQ(questions(), QStringList({"1", "2", "3", "4"}));
    player.tap(tabs[3]);
    // The numbers start again at 1 for each topic; this one has three questions where the first
    // has four.
    EXPECT_EQ(questions(), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(player.reads("Chips are game items only"));
    player.tap("HelpFQALayer/btnClose");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("SettingLayer"));
}

TEST_F(Settings, AQuestionWithoutItsAnswerIsLeftOutAndATopicWithoutPairsStillHasItsTab)
{
    signIn();
    // Set before the dialog opens, because the dialog asks for its questions when it is shown.
    server.hall.onAction("setting.getQuestion", [](const server::Request& request) {
        question_pb::Question reply;
        auto* first = reply.add_qlist();
        first->set_tab("One");
        first->add_qa()->set_q("Only a question");
        auto* pair = first->add_qa();
        pair->set_q("Asked");
        pair->set_a("Answered");
        reply.add_qlist()->set_tab("Empty");
        request.reply(reply);
    });
    player.services().dialogs.showDialog(routes::WentiView);
    player.wait(300ms);
    EXPECT_EQ(player.find<ListView>("lvTabs").count(), 2);
    ASSERT_EQ(player.find<ListView>("ListView_wenti").count(), 1);
    // The question without an answer takes no number either: the second pair in the reply is shown
    // as number 1.
    EXPECT_EQ(player.textOf("Label_Wen"), "1.Asked");
    player.tap(player.find<ListView>("lvTabs").rows()[1]);
    EXPECT_EQ(player.find<ListView>("ListView_wenti").count(), 0);
}

// A long topic comes in view first and the rest over the next frames; a tab chosen meanwhile shows only its own.
TEST_F(Settings, ALongTopicEndsWithEveryQuestionInOrderAndAnotherTabDropsWhatWasStillToCome)
{
    signIn();
    server.hall.onAction("setting.getQuestion", [](const server::Request& request) {
        question_pb::Question reply;
        auto* longTopic = reply.add_qlist();
        longTopic->set_tab("Long");
        for (int pair = 1; pair <= 30; ++pair) {
            auto* qa = longTopic->add_qa();
            // The number in the text lets the checks below compare the order of the rows with the
            // order of the reply.
            qa->set_q(QString("Question %1").arg(pair).toStdString());
            // Gives the answers different lengths: two copies for pair 1, three for pair 2 and one
            // for pair 3, so rows of one fixed height would not pass.
            qa->set_a(QString("An answer that runs on over more than one line of the list. ")
                          .repeated(pair % 3 + 1)
                          .toStdString());
        }
        auto* shortTopic = reply.add_qlist();
        shortTopic->set_tab("Short");
        auto* qa = shortTopic->add_qa();
        qa->set_q("Only one");
        qa->set_a("Answered");
        request.reply(reply);
    });
    const auto questions = [this] {
        QStringList asked;
        for (const Node& row : player.find<ListView>("ListView_wenti").rows())
            asked.append(row.find<Label>("Label_Wen").text());
        return asked;
    };
    player.services().dialogs.showDialog(routes::WentiView);
    // A short wait on purpose: some rows have to be there and some still to come, or the change of
    // tab below would interrupt nothing.
    player.wait();
    ASSERT_FALSE(questions().isEmpty());
    EXPECT_LT(questions().size(), 30);
    player.tap(player.find<ListView>("lvTabs").rows()[1]);
    // Time enough for rows of the long topic to arrive, had the change of tab not dropped them.
    player.wait(1s);
    EXPECT_EQ(questions(), QStringList({"1.Only one"}));

    // Going back starts the long topic over. It must end with 30 rows, without gaps and without
    // doubles from the filling that was cut short.
    player.tap(player.find<ListView>("lvTabs").rows()[0]);
    player.wait(1s);
    const std::vector<Node> rows = player.find<ListView>("ListView_wenti").rows();
    ASSERT_EQ(rows.size(), 30u);
    for (size_t row = 0; row < rows.size(); ++row) {
        // arg() replaces both marks at once, so row 0 has to read "1.Question 1".
        EXPECT_EQ(rows[row].find<Label>("Label_Wen").text(), QString("%1.Question %1").arg(row + 1));
        // Each answer wraps inside its row, below its question.
        const Label answer = rows[row].find<Label>("Label_da");
        EXPECT_GT(answer.height(), 0);
        // The row has to grow with its wrapped answer; a row lower than question and answer
        // together would let the text run into the next one.
        EXPECT_GE(rows[row].height(), rows[row].find<Label>("Label_Wen").height() + answer.height());
        if (row > 0) {
            EXPECT_GT(rows[row - 1].boundsInScene().center().y(), rows[row].boundsInScene().center().y());
        }
    }
}

TEST_F(Settings, TheLegalTextsOpenInTheLongTextDialog)
{
    signIn();
    openSettings();
    for (const char* button : {"pnlBtnTerms", "pnlBtnPrivacy", "pnlBtnAbout"}) {
        player.tap(button);
        player.wait(300ms);
        ASSERT_TRUE(player.sees("TipsDialogL")) << button;
        // One word that occurs in each of the three texts is enough to show that a text was loaded
        // and the dialog is not empty.
        EXPECT_TRUE(player.reads("Lindrake")) << button;
        player.tap("TipsDialogL/btnClose");
        player.wait(300ms);
    }
    // The settings are still there after each text is closed, so the loop goes on tapping without
    // opening them again.
    EXPECT_TRUE(player.sees("SettingLayer"));
}

struct Feedback : Settings {
    void openFeedback()
    {
        player.tap("btnMore");
        player.tap("btnFeedback");
        player.wait(300ms);
        ASSERT_TRUE(player.sees("FeedBackView"));
    }

    // Walks from the newest post back, since the web server receives posts for other actions as
    // well. Nothing is returned when no feedback has been sent, which is how a test shows that a
    // form was held back.
    std::optional<Query> lastPost() const
    {
        const auto& posts = server.web.received();
        for (auto post = posts.rbegin(); post != posts.rend(); ++post) {
            if (post->value("act") == "user.addFeedBack")
                return *post;
        }
        return std::nullopt;
    }

    // Lists the rows from top to bottom, each cut to its first 12 characters; a row without text
    // stands for a picture.
    QStringList bubbles() const
    {
        QStringList shown;
        for (const Node& row : player.find<CellList>("ListView_record").cells()) {
            const QString text = row.find<Label>("Text_content").text();
            shown.append(text.isEmpty() ? "[picture]" : text.left(12));
        }
        return shown;
    }
};

TEST_F(Feedback, AMessageGoesWithItsKindAndTheServiceAnswersAfterAWhile)
{
    signIn();
    openFeedback();
    // Sent with nothing typed: the player is told why, and no post leaves.
    player.tap("Button_send");
    EXPECT_TRUE(player.reads(player.text("cannot_be_empty")));
    EXPECT_FALSE(lastPost());

    player.tap("CheckBox_bug");
    // The "&" separates fields in many encodings, so the text arrives whole only if it was escaped
    // on the way.
    player.type("edtDes", "The table froze & I lost my turn");
    player.tap("Button_send");
    player.wait(300ms);
    const auto post = lastPost();
    ASSERT_TRUE(post);
    EXPECT_EQ(post->value("content"), "The table froze & I lost my turn");
    // The kind follows the box that was ticked: 3 for CheckBox_bug here, and 2 for CheckBox_pay in
    // the next test.
    EXPECT_EQ(post->value("type"), "3");
    EXPECT_EQ(post->value("uid"), QString::number(player.services().userInfo.uid));
    EXPECT_EQ(post->value("language"), "4");
    EXPECT_TRUE(player.reads(player.text("sended_successfully")));
    EXPECT_TRUE(player.textOf("Text_des").isEmpty());
    EXPECT_TRUE(player.sees("Text_placeholder"));

    player.tap("Panel_main/Panel_personal");
    player.wait(300ms);
    EXPECT_EQ(bubbles(), QStringList({"The table fr"}));
    player.wait(server::Feedback::answerTime);
    // Leaves the history and opens it again so that it is loaded anew; the first look came before
    // the service had answered.
    player.tap("Panel_record/Panel_personal");
    player.tap("Panel_main/Panel_personal");
    player.wait(300ms);
    // The reply stands above the message that it answers.
    ASSERT_EQ(bubbles().size(), 2);
    EXPECT_EQ(bubbles().last(), "The table fr");
    EXPECT_TRUE(player.reads("Thank you for the report"));
    EXPECT_FALSE(player.sees("txt_no_record"));
}

TEST_F(Feedback, APictureGoesOnceAndARefusalKeepsTheForm)
{
    signIn();
    openFeedback();
    const QString path = player.services().device.deployment.writablePath("receipt.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    player.tap("Image_photo");
    EXPECT_EQ(player.device.phone.count("openPhotoDir"), 1);
    // Stands in for the phone's picker: the notification hands the form the path of the chosen
    // picture.
    player.device.phone.updataIcon.notify(path);
    ASSERT_TRUE(player.sees("Image_content"));
    EXPECT_FALSE(player.sees("Text_upload"));
    // The picture is 300 wide and has to be shown scaled down to 180.
    EXPECT_DOUBLE_EQ(player.find("Image_content").width(), 180);
    player.savePicture("feedback-picture");

    // Refused over HTTP 200: the form keeps its text and picture, and says why.
    server.web.answerNext(200, R"({"code": 401, "msg": "Sign in again"})");
    player.type("edtDes", "Where are my chips?");
    player.tap("CheckBox_pay");
    player.tap("Button_send");
    player.wait(300ms);
    EXPECT_TRUE(player.reads("Sign in again"));
    EXPECT_EQ(player.textOf("Text_des"), "Where are my chips?");
    EXPECT_TRUE(player.sees("Image_content"));

    // Sent again without typing or ticking anything, so the text, picture and kind that arrive are
    // those the refusal left in the form.
    player.tap("Button_send");
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("sended_successfully")));
    EXPECT_FALSE(player.sees("Image_content"));
    const QJsonArray kept = player.account().extras["feedback"].toArray();
    // One entry for two sends: the prepared refusal took the place of the server's own answer, so
    // the first form was not kept.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_FALSE(kept[0].toObject()["img"].toString().isEmpty());
    EXPECT_EQ(kept[0].toObject()["type"].toInt(), 2);

    // The next one goes without a picture.
    player.type("edtDes", "And thanks");
    player.tap("Button_send");
    player.wait(300ms);
    // A picture goes with one message only; if it stayed in the form after being sent, the second
    // entry would carry it too.
    EXPECT_TRUE(player.account().extras["feedback"].toArray()[1].toObject()["img"].toString().isEmpty());

    player.tap("Panel_main/Panel_personal");
    player.wait(1s);
    // Two messages make three rows. The newest comes first, and a picture has a row of its own
    // below its text, which puts it at index 2.
    EXPECT_EQ(bubbles(), QStringList({"And thanks", "Where are my", "[picture]"}));
    const Node pictured = player.find<CellList>("ListView_record").cellOf(2);
    EXPECT_TRUE(pictured.find("Image_i").isVisible());
    player.savePicture("feedback-history-picture");
    player.tap(pictured);
    EXPECT_TRUE(player.sees("headIcon"));
}

TEST_F(Feedback, TheBannedNoticeWritesUnderItsOwnId)
{
    signIn();
    // The id handed to the dialog takes the place of the player's own uid in the post, while the
    // token stays that of the signed-in player.
    player.services().dialogs.showDialog(routes::FeedBackView, {.id = "12345678"});
    player.wait(300ms);
    player.type("edtDes", "Please look at my account");
    player.tap("Button_send");
    player.wait(300ms);
    const auto post = lastPost();
    ASSERT_TRUE(post);
    EXPECT_EQ(post->value("uid"), "12345678");
    EXPECT_EQ(post->value("token"), player.services().userInfo.token);
    // Nobody holds that id: the server refuses, and the form stays filled.
    EXPECT_EQ(player.textOf("Text_des"), "Please look at my account");
}

struct Looks : Feedback, ::testing::WithParamInterface<const char*> {};

TEST_P(Looks, TheSettingsHelpAndFeedbackInEachLanguage)
{
    const QString language = GetParam();
    // The parameter serves both as the district to sign in with and as the ending of each
    // picture's name.
    signIn(language);
    openSettings();
    player.savePicture("settings-" + language);
    for (const QString text : {"Terms", "Privacy", "About"}) {
        // One word makes both the button and the file name: "Terms" taps pnlBtnTerms and is saved
        // as settings-terms-USA in the first run.
        player.tap("pnlBtn" + text);
        player.wait(300ms);
        player.savePicture("settings-" + text.toLower() + "-" + language);
        player.tap("TipsDialogL/btnClose");
        player.wait(300ms);
    }
    player.tap("pnlBtnHelp");
    player.wait(300ms);
    player.savePicture("help-ranks-" + language);
    player.tap("pnlBtnTable");
    player.savePicture("help-buttons-" + language);
    player.tap("pnlBtnCardType");
    player.savePicture("help-rules-" + language);
    for (int page = 1; page <= 4; ++page) {
        // Takes the help pages straight from the gallery, so they are checked whole and not just
        // the part that the list has in view.
        const QImage drawn = player.services().stage.gallery().image(QString("Hall/help/help_3_%1.png").arg(page));
        EXPECT_FALSE(drawn.isNull());
        // The pages are written out only when the variable names a folder; otherwise the loop
        // checks no more than that each image exists.
        if (const QString folder = qEnvironmentVariable("QUORVEL_PICTURES"); !folder.isEmpty())
            drawn.save(QString("%1/help-page-3-%2-%3.png").arg(folder).arg(page).arg(language));
    }
    player.tap("HelpLayer/btnClose");
    player.wait(300ms);
    player.tap("pnlBtnFAQ");
    player.wait(300ms);
    player.savePicture("faq-" + language);
    player.tap("HelpFQALayer/btnClose");
    player.tap("SettingLayer/btnClose");
    player.wait(300ms);

    openFeedback();
    player.savePicture("feedback-" + language);
    player.type("edtDes",
                language == "Thailand" ? "โต๊ะค้างระหว่างเล่น ชิปหายไปหนึ่งตา" : "The table froze in the middle of a hand");
    player.tap("Button_send");
    // Waits for the service's answer before the history opens, so that the picture can show a
    // message together with its reply.
    player.wait(server::Feedback::answerTime);
    player.tap("Panel_main/Panel_personal");
    player.wait(1s);
    player.savePicture("feedback-history-" + language);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Looks, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
