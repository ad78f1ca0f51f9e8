/*
 * Checks how profile records are decoded and how the dialogs for the own player, another player
 * and a table's player show them. The first tests call the decoders and display rules directly;
 * the others play a session in which the Profiles fixture answers the client's profile requests
 * with a record that the test chose. Requests are noted even when left unanswered, so tests can
 * hold an answer back, let it time out or send it late. The last tests follow a head picture from
 * the phone to the screens and save pictures of the dialogs in two languages.
 */
#include "driver/Player.h"
#include "features/profile/HeadIconLayer.h"
#include "features/profile/ProfileDialog.h"
#include "routes/Friends.h"
#include "routes/Shop.h"
#include "server/Request.h"
#include "services/BroadcastTexts.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

TEST(ProfileRecord, DecodesTheFieldsThatTheDialogsRead)
{
    // Numbers come both as JSON numbers and as text, here the region and the week's winnings, and
    // must decode alike. The gold is too large for 32 bits.
    const auto profile = Profile::decode(*Json::parse(
        R"({"nick": "Mali", "region": "4", "gold": 1234567890123, "sex": 1, "fid": "http://x/h.png",
            "signature": "hi", "vip": {"level": 2, "valid": 1}, "svip": {"level": 3}, "playcnt": 88,
            "weekwin": "500", "roundwinmax": 70, "maxchips": 9000, "winpercent": "51%",
            "maxcards": [49, 50, 51], "texasMaxcards": [1, 2, 3, 4, 5], "isFriend": 1})"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->region, 4);
    EXPECT_EQ(profile->gold, 1234567890123);
    EXPECT_TRUE(profile->isMale() && profile->isFriend);
    EXPECT_EQ(profile->vip, (Vip{2, 1}));
    EXPECT_EQ(profile->svipLevel, 3);
    EXPECT_EQ(profile->weekwin, 500);
    EXPECT_EQ(profile->winpercent, "51%");
    EXPECT_EQ(profile->maxcards.size(), 3u);
    EXPECT_EQ(profile->texasMaxcards.size(), 5u);

    // Fields that are missing take their defaults, so a record with a single field is still a
    // profile.
    const auto bare = Profile::decode(*Json::parse(R"({"sex": 2})"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->isMale() || bare->isFriend || bare->vip.isActive());
    EXPECT_TRUE(bare->maxcards.empty());
    // Anything other than a JSON object is no profile at all, an empty array included.
    for (const QJsonValue& none : {QJsonValue(QJsonArray()), QJsonValue("text"), QJsonValue(7), QJsonValue()})
        EXPECT_FALSE(Profile::decode(Json(none))) << none.toVariant().toString().toStdString();
}

// The answer to a rename or a new signature, however the server writes it.
TEST(ProfileRecord, ReadsAnEditsAnswerWithinItsBounds)
{
    // The status comes as text and is read as a number. Both texts are far longer than allowed and
    // are cut to their limits, not refused.
    const auto edit = ProfileEdit::decode(
        Json(QJsonObject{{"status", "0"}, {"note", QString(5000, u'n')}, {"nick", QString(900, u'k')}}));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->status, 0);
    EXPECT_EQ(edit->note.size(), ProfileEdit::longestNote);
    EXPECT_EQ(edit->nick.size(), ProfileEdit::longestValue);
    // A status that is no whole number is none: never read as "changed".
    for (const QJsonValue& status : {QJsonValue("x"), QJsonValue(1e40), QJsonValue(0.5), QJsonValue()})
        EXPECT_EQ(ProfileEdit::decode(Json(QJsonObject{{"status", status}}))->status, -1);
    EXPECT_FALSE(ProfileEdit::decode(Json(QJsonValue("0"))));
}

TEST(ProfileRules, FlagsAndTheLargestBalancesFont)
{
    EXPECT_EQ(ProfileDialog::flagOf(4), "firstLoginPop/Thailand.png");
    // A region without a flag of its own gets the general picture.
    EXPECT_EQ(ProfileDialog::flagOf(99), "firstLoginPop/other.png");
    // Each row has an amount, then the shrink in Thai and in English. English starts at ten digits
    // and adds 2 for each further digit: 2, 4, 6. Thai starts only at twelve digits, with 2.
    const std::vector<std::tuple<Chips, int, int>> shrinks{
        {999'999'999, 0, 0}, {1'000'000'000, 0, 2}, {10'000'000'000, 0, 4}, {100'000'000'000, 2, 6}};
    for (const auto& [amount, thai, english] : shrinks) {
        EXPECT_EQ(ProfileDialog::maxChipsShrink(amount, Language::Thailand), thai) << amount;
        EXPECT_EQ(ProfileDialog::maxChipsShrink(amount, Language::English), english) << amount;
    }
}

// A session whose profile requests the test answers itself. Whether and what to answer is decided
// when a request arrives, so a test can set or change the answer at any time after signing in.
struct Profiles : Journey {
    void signIn(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.wait(1s);
        server.hall.onAction("user.getUserInfo", [this](const server::Request& request) {
            asked.append(request.query.value("id"));
            // Without an answer the request is only noted, and the client is left waiting.
            if (answer)
                request.player.send(server::jsonPacket(CMD::SERVER_GET_OTHER_USERINFO, *answer));
        });
    }

    // Builds a whole reply around a full record. Fields in the second argument replace the
    // defaults or are added to them: {"isFriend", 1} turns the default stranger into a friend.
    QJsonObject record(const QString& nick, QJsonObject more = {}) const
    {
        QJsonObject data{{"nick", nick},           {"region", 4},
                         {"gold", 1500000},        {"sex", 2},
                         {"signature", ""},        {"playcnt", 1234},
                         {"weekwin", 56000},       {"roundwinmax", 7800},
                         {"maxchips", 2000000000}, {"vip", QJsonObject{{"level", 2}, {"valid", 1}}},
                         {"isFriend", 0}};
        for (auto it = more.begin(); it != more.end(); ++it)
            data[it.key()] = it.value();
        return {{"code", 200}, {"data", data}};
    }

    Services& services() const { return player.services(); }

    std::optional<QJsonObject> answer;
    QStringList asked;
};

TEST_F(Profiles, AnotherPlayersProfileStaysUnseenUntilItsRecordComes)
{
    signIn();
    // An error reply: the dialog exists but must stay hidden, and the loading sign must not stay
    // behind.
    answer = QJsonObject{{"code", 500}, {"msg", "no"}};
    services().functions.openUserInfoUi(8, false, {}, Chips(777));
    player.wait(1s);
    EXPECT_THAT(asked, ElementsAre("8"));
    EXPECT_TRUE(services().dialogs.isDialogExist(routes::UserInfoOther));
    EXPECT_FALSE(player.sees("UserInfoOther"));
    EXPECT_FALSE(player.sees("PHPLoading"));

    answer = record("ThirteenChars", {{"region", 99}, {"vip", QJsonObject{{"level", 2}, {"valid", 0}}}});
    // Asks again for the same player while the hidden dialog still exists; the good record then
    // brings it into view.
    services().functions.openUserInfoUi(8, false, {}, Chips(777));
    player.wait(1s);
    ASSERT_TRUE(player.sees("UserInfoOther"));
    // Names are cut after twelve characters. This one has thirteen, while the twelve of
    // "TwelveCharsX" in the next test are shown in full.
    EXPECT_EQ(player.textOf("txtName"), "ThirteenChar...");
    EXPECT_EQ(player.find<Picture>("imgFlag").picture(), "firstLoginPop/other.png");
    EXPECT_EQ(player.find<Picture>("imgSex").picture(), "common/icon_gender_woman.png");
    // The level is 2, but a VIP status that is not valid shows no badge.
    EXPECT_FALSE(player.sees("UserInfoOther/imgVip"));
    // The amount given by the opener goes before the record's own 1,500,000.
    EXPECT_EQ(player.textOf("txtChips"), "777");
    EXPECT_EQ(player.textOf("txtSign"), player.text("did_not_write_anything"));
    EXPECT_EQ(player.textOf("txtPlayCnt"), "1,234");
    EXPECT_TRUE(player.sees("btnAddFriend") && !player.sees("btnDelFriend"));
    EXPECT_TRUE(player.reads("8"));

    player.tap("btnCopy");
    EXPECT_TRUE(player.reads(player.text("invite_active_copy_ok")));
    player.tap("UserInfoOther/btnClose");
    player.wait(300ms);
    EXPECT_FALSE(services().dialogs.isDialogExist(routes::UserInfoOther));
}

TEST_F(Profiles, TheOwnIdOpensTheOwnProfileWithItsOwnTexts)
{
    signIn();
    answer = record("TwelveCharsX", {{"vip", QJsonObject{{"level", 3}, {"valid", 1}}}});
    services().functions.openUserInfoUi(services().userInfo.uid);
    player.wait(1s);
    ASSERT_TRUE(player.sees("UserInfoMy"));
    EXPECT_FALSE(services().dialogs.isDialogExist(routes::UserInfoOther));
    EXPECT_EQ(player.textOf("txtName"), "TwelveCharsX");
    EXPECT_EQ(player.find<Picture>("UserInfoMy/imgVip").picture(), "Hall/common/icon_Vip_Title_3.png");
    // The record's signature is empty in both profiles: the own one invites the player to write,
    // where another player's says that nothing was written.
    EXPECT_EQ(player.textOf("txtSign"), player.text("edit_sign_message"));
    // The VIP badge leads to the shop's VIP tab.
    player.tap("UserInfoMy/imgVip");
    EXPECT_EQ(player.opened.last(), routes::ShopView.path);
}

TEST_F(Profiles, AProfileThatIsNeverAnsweredTakesNoLaterReplyOfItsCommand)
{
    signIn();
    // No answer is set yet, so the request is noted and left open.
    services().functions.openUserInfoUi(8);
    player.wait(1s);
    ASSERT_THAT(asked, ElementsAre("8"));
    // Lets the request run out. Had it still been waiting, it could have taken the reply meant for
    // the own profile, which comes under the same command.
    player.wait(UiMgr::requestTimeOut);

    // The own profile asks the same command; its answer is its own.
    answer = record("OwnRecord");
    services().functions.openUserInfoUi(services().userInfo.uid);
    player.wait(1s);
    EXPECT_TRUE(player.sees("UserInfoMy"));
    EXPECT_EQ(player.textOf("UserInfoMy/txtName"), "OwnRecord");
    EXPECT_FALSE(player.sees("UserInfoOther"));
}

// The profile of player 8, answered after player 9's was asked, never fills player 9's dialog.
TEST_F(Profiles, ALateProfileNeverFillsAnotherPlayersDialog)
{
    signIn();
    services().functions.openUserInfoUi(8);
    player.wait(1s);
    services().functions.openUserInfoUi(9);
    player.wait(1s);
    ASSERT_THAT(asked, ElementsAre("8", "9"));
    // Both replies come under one command, in the order asked, after the second dialog was opened.
    // The uid added to each record says whose it is, so the first must be passed over.
    for (const int uid : {8, 9})
        server.hall.send(server::jsonPacket(CMD::SERVER_GET_OTHER_USERINFO,
                                            record("Player" + QString::number(uid), {{"uid", uid}})));
    player.wait(1s);
    EXPECT_EQ(player.textOf("UserInfoOther/txtName"), "Player9");
}

TEST_F(Profiles, AFriendCanBeAddedAndRemovedFromTheLobby)
{
    signIn();
    // Adding a friend costs nothing here, so the player's chips play no part.
    services().userInfo.friendAddCost = 0;
    answer = record("Dao");
    server.hall.onAction("add_friend_req.app", [](const server::Request& request) {
        request.replyWhole({{"status", 0}});
    });
    server.hall.onAction("del_friend.app", [](const server::Request& request) { request.replyWhole({{"status", 0}}); });
    services().functions.openUserInfoUi(8, true);
    player.wait(1s);
    // The opener said friend, the record says not: both show.
    EXPECT_TRUE(player.sees("btnAddFriend") && player.sees("btnDelFriend"));
    player.tap("btnAddFriend");
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("Friend_tip_10")));
    // A successful add leaves only the delete button, and the delete further down turns this round
    // again without closing the profile.
    EXPECT_TRUE(!player.sees("btnAddFriend") && player.sees("btnDelFriend"));
    // Deleting asks first; the tap after this one confirms it.
    player.tap("btnDelFriend");
    player.tap("TipsDialogS/btn21");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("btnAddFriend") && !player.sees("btnDelFriend"));
    EXPECT_TRUE(player.sees("UserInfoOther"));
}

TEST_F(Profiles, ADeleteFromTheFriendsDialogClosesTheProfileAndAsksForTheListAgain)
{
    signIn();
    answer = record("Dao", {{"isFriend", 1}});
    server.hall.onAction("del_friend.app", [](const server::Request& request) { request.replyWhole({{"status", 0}}); });
    services().dialogs.showDialog(routes::FriendView, {});
    player.wait(1s);
    services().functions.openUserInfoUi(8, true);
    player.wait(1s);
    ASSERT_TRUE(player.sees("UserInfoOther"));
    // Forgets the list request from opening the friends' dialog, so the one counted below must
    // come from the delete.
    server.hall.forgetReceived();
    player.tap("btnDelFriend");
    player.tap("TipsDialogS/btn21");
    player.wait(1s);
    EXPECT_FALSE(services().dialogs.isDialogExist(routes::UserInfoOther));
    EXPECT_TRUE(player.sees("FriendView"));
    EXPECT_EQ(server.hall.received(CMD::CLIENT_SENDPHP_DEL_FRIEND).size(), 1U);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_FRIEND_LIST).size(), 1U);

    // With no connection nothing goes, and the profile still goes back to the list.
    services().functions.openUserInfoUi(8, true);
    player.wait(1s);
    // Ends the connection and also clears the flag that says there is one, so the delete cannot be
    // sent.
    socketOf(services()).ExitSocket();
    services().userInfo.isConnect = false;
    player.tap("btnDelFriend");
    player.tap("TipsDialogS/btn21");
    player.wait(300ms);
    EXPECT_FALSE(services().dialogs.isDialogExist(routes::UserInfoOther));
}

TEST_F(Profiles, ALoudspeakerSenderThatIsNoNumberOpensNothing)
{
    signIn();
    // The sender's id has a letter in it, is empty, or has 19 digits, far more than a 32-bit
    // number holds. Each line is then read as having no sender to open.
    for (const char* line : {"zjh_uid=12x:Mali:hi", "zjh_uid=:Mali:hi", "zjh_uid=1234567890123456789:Mali:hi"})
        EXPECT_FALSE(readMarqueeText(line).indexStart) << line;
    EXPECT_EQ(readMarqueeText("zjh_uid=8:Mali:hi").uuid, 8);
    // An id of 0 names nobody: no dialog is made and no request goes out.
    services().functions.openUserInfoUi(0);
    player.wait(300ms);
    EXPECT_FALSE(services().dialogs.isDialogExist(routes::UserInfoOther) ||
                 services().dialogs.isDialogExist(routes::UserInfoMy));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(Profiles, TheTablesProfileFansTheBestHandOfItsGame)
{
    signIn();
    // Each row says which game it is, the cards of the best hand and how many are shown. The last
    // hand has four cards where this game has three, so none is shown.
    const std::vector<std::tuple<bool, QJsonArray, size_t>> hands{
        {false, {49, 50, 51}, 3}, {true, {1, 2, 3, 4, 5}, 5}, {false, {1, 2, 3, 4}, 0}};
    for (const auto& [isDZPK, cards, shown] : hands) {
        SCOPED_TRACE(shown);
        // The other game's field always holds three cards. Reading the wrong field would find
        // three in the second case and not five, and three in the last and not none.
        answer = record("Kit", {{isDZPK ? "texasMaxcards" : "maxcards", cards},
                                {isDZPK ? "maxcards" : "texasMaxcards", QJsonArray{17, 18, 19}}});
        services().dialogs.showDialog(routes::UserInfoGame, {.uid = 8, .isDZPK = isDZPK});
        player.wait(1s);
        ASSERT_TRUE(player.sees("UserInfoGame"));
        EXPECT_EQ(player.find("pnlCards").children().size(), shown);
        // The heading goes with the cards and is hidden when there are none.
        EXPECT_EQ(player.sees("imgBestHand"), shown > 0);
        // Without the table's money the record's chips show.
        EXPECT_EQ(player.textOf("UserInfoGame/txtChips"), "1,500,000");
        player.tap("UserInfoGame/btnClose");
        player.wait(300ms);
    }
}

TEST_F(Profiles, TheHeadOpensAViewerAsHighAsTheScreen)
{
    signIn();
    answer = record("Kit");
    services().functions.openUserInfoUi(8);
    player.wait(1s);
    player.tap("imgHeadBg");
    ASSERT_TRUE(player.sees("headIcon"));
    const Node head = player.find("headIcon/imgHead");
    // The picture is enlarged by its scale, so its height on the screen is the node's own height
    // times that scale.
    EXPECT_DOUBLE_EQ(head.height() * head.scale(), services().stage.visibleSize().height());
    // A tap on the mask closes only the viewer; the profile beneath stays open.
    player.tap("panel_mask");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("headIcon"));
    EXPECT_TRUE(player.sees("UserInfoOther"));
}

TEST_F(Profiles, APickedPictureGoesOnlyToTheScreenThatAskedAndTheLobbyFollows)
{
    signIn();
    answer = record("Me");
    const QString path = services().device.deployment.writablePath("picked.png");
    QImage(60, 60, QImage::Format_RGB32).save(path);
    // Nothing asked: a picture from nowhere goes nowhere.
    int elsewhere = 0;
    Lifetime feedback;
    services().functions.waitForPicture(feedback, [&](const QString&) { ++elsewhere; });
    // Ends the one that asked before the picture comes, so its callback must not run.
    feedback.end();
    player.device.phone.updataIcon.notify(path);
    EXPECT_EQ(elsewhere, 0);

    services().functions.openUserInfoUi(services().userInfo.uid);
    player.wait(1s);
    player.tap("btnHead");
    EXPECT_TRUE(player.sees("UserInfoPhoto"));
    // Choosing the album closes the picker and leaves the profile waiting for the picture.
    player.tap("btnAlbum");
    EXPECT_FALSE(player.sees("UserInfoPhoto"));
    // Another screen that asks later takes the next picture.
    Lifetime form;
    // The later request replaces the profile's, so the count below must be exactly 1.
    services().functions.waitForPicture(form, [&](const QString&) { ++elsewhere; });
    player.device.phone.updataIcon.notify(path);
    EXPECT_EQ(elsewhere, 1);
}

TEST_F(Profiles, AnUploadedHeadShowsInTheProfileAndInTheLobbyOnceItCloses)
{
    // The local server's own record and upload, end to end.
    player.signInAsGuest();
    player.wait(1s);
    const QString path = services().device.deployment.writablePath("picked.png");
    QImage picked(300, 300, QImage::Format_RGB32);
    // One strong colour throughout, so a single pixel in the middle tells whether a head shows
    // this picture, however it was scaled or cut.
    picked.fill(Qt::magenta);
    picked.save(path);
    const QString before = services().userInfo.headIcon;
    // The middle of a head, as the player sees it.
    const auto middleOf = [this](const QString& path) {
        const Node head = player.find(path);
        return head ? player.picture().pixelColor(toWindow(player.stage, head.boundsInScene().center()).toPoint())
                    : QColor();
    };
    const auto lobbyHead = [&] { return middleOf("bgTop/headBg"); };
    // The colour must not be there beforehand, or the last check would prove nothing.
    ASSERT_NE(lobbyHead(), QColor(Qt::magenta));

    player.tap("bgTop/headBg");
    ASSERT_TRUE(player.waitFor("UserInfoMy"));
    player.tap("btnHead");
    player.tap("btnAlbum");
    player.device.phone.updataIcon.notify(path);
    // Waits in two steps: first for the upload to change the address of the head, then for the new
    // picture to be drawn.
    ASSERT_TRUE(player.waitUntil([&] { return services().userInfo.headIcon != before; }));
    ASSERT_TRUE(player.waitUntil([&] { return middleOf("UserInfoMy/imgHeadBg") == QColor(Qt::magenta); }));
    // The lobby's head follows when the profile closes, not before.
    EXPECT_NE(lobbyHead(), QColor(Qt::magenta));
    player.tap("UserInfoMy/btnClose");
    EXPECT_TRUE(player.waitUntil([&] { return lobbyHead() == QColor(Qt::magenta); }));
}

// Runs the same walk once for each parameter. It is the district to sign in with, and thus chooses
// the language.
struct Looks : Profiles, ::testing::WithParamInterface<const char*> {};

// Saves pictures to look at and compares nothing. The parameter is part of each picture's name, so
// the runs do not overwrite one another.
TEST_P(Looks, TheProfilesInEachLanguage)
{
    signIn(GetParam());
    answer = record("สมชาย ใจดี", {{"signature", "Playing every evening after work, say hi!"}, {"sex", 1}});
    services().functions.openUserInfoUi(8);
    player.wait(1s);
    player.savePicture(QString("profile-other-%1").arg(GetParam()));
    player.tap("UserInfoOther/btnClose");
    services().functions.openUserInfoUi(services().userInfo.uid);
    player.wait(1s);
    player.savePicture(QString("profile-my-%1").arg(GetParam()));
    player.tap("btnHead");
    player.wait(300ms);
    player.savePicture(QString("profile-photo-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Looks, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
