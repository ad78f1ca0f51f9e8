/*
 * Plays a signed-in player who edits the own profile, and checks the outcome on the screen, in the
 * client's user data, in the server's account and in the packets the server received. OwnProfile
 * holds the steps that the tests share: open the dialog, retype a box, rename, and look up the
 * latest query of an action. Taps and replies need time to take effect, so a wait stands between
 * an action and the checks that depend on its answer. The server keeps its received packets until
 * told to forget them, which the tests do before they claim that nothing was sent.
 */
#include "driver/Player.h"
#include "features/profile/UserInfoMy.h"
#include "routes/Backpack.h"
#include "routes/Share.h"
#include "routes/Shop.h"
#include "routes/Transfer.h"
#include "routes/Vip.h"
#include "server/Props.h"
#include "server/Request.h"
#include "wire/Commands.h"
#include "wire/Query.h"
#include "wire/statusnote.pb.h"

namespace quorvel {
namespace {

struct OwnProfile : Journey {
    explicit OwnProfile(Deployment deployment = {}) : Journey(std::move(deployment)) {}

    // Signs in only the first time, so a test can close the profile and open it again in the same
    // session. The district has no effect on later calls.
    void openOwn(const QString& district = "USA")
    {
        if (!signedIn) {
            player.signInAsGuest(district);
            player.wait(1s);
            signedIn = true;
        }
        player.tap("bgTop/headBg");
        player.wait(500ms);
        ASSERT_TRUE(player.sees("UserInfoMy"));
    }

    // Goes through the editor and confirms, but does not check the outcome: callers use it for
    // names that are refused as well.
    void rename(const QString& nick)
    {
        player.tap("btnRename");
        player.wait(300ms);
        ASSERT_TRUE(player.sees("edtName"));
        retype("edtName", nick);
        player.tap("btnNameOk");
        player.wait(300ms);
    }

    // In place of what the box held, as a player would: rub it out, type, and press return.
    void retype(const QString& path, const QString& text)
    {
        player.tap(path);
        // Clears at most 40 characters, more than any text these tests put in a box; the longest
        // has 26.
        for (int i = 0; i < 40; ++i)
            player.pressKey(Qt::Key_Backspace);
        // Goes by whole code points, so a character that takes two UTF-16 units is still typed
        // with one key press.
        for (const char32_t character : text.toStdU32String())
            player.pressKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
        player.pressKey(Qt::Key_Return);
    }

    // The latest query of that action that the client sent.
    std::optional<Query> sent(const QString& action) const
    {
        const auto& packets = server.hall.received();
        for (auto packet = packets.rbegin(); packet != packets.rend(); ++packet) {
            if (const Query query = server::queryOf(*packet); query.value("act") == action)
                return query;
        }
        return std::nullopt;
    }

    UserInfoMy& dialog() const
    {
        // The dialog must be open: the result of the cast is dereferenced without a check.
        return *dynamic_cast<UserInfoMy*>(player.services().dialogs.getDialog(routes::UserInfoMy).get());
    }

    bool signedIn = false;
};

TEST_F(OwnProfile, RenamesFreeOnceThenWithACardAndIsSentToTheShopWithout)
{
    openOwn();
    ASSERT_EQ(player.services().userInfo.updateNick, 1);
    // The rename uses up the free one: updateNick goes from 1 to 0, and the card counted below is
    // still there.
    rename("  Dao Ruang ");
    // Leading spaces go, trailing ones stay.
    EXPECT_EQ(player.account().nick, "Dao Ruang ");
    EXPECT_EQ(player.services().userInfo.nick, "Dao Ruang ");
    EXPECT_EQ(player.services().userInfo.updateNick, 0);
    EXPECT_FALSE(player.sees("edtName"));
    EXPECT_EQ(player.textOf("UserInfoMy/txtName"), "Dao Ruang ");

    // Then with the card that every account starts with.
    ASSERT_EQ(server::propCount(player.account(), UserInfoMy::renameCard), 1);
    rename("Mali");
    EXPECT_EQ(player.account().nick, "Mali");
    EXPECT_EQ(server::propCount(player.account(), UserInfoMy::renameCard), 0);

    // No free rename and no card: the shop's props tab is offered.
    player.tap("btnRename");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("TipsDialogS"));
    EXPECT_TRUE(player.reads(player.text("renameCardNotEnough")));
    player.tap("TipsDialogS/btn21");
    EXPECT_EQ(player.opened.last(), routes::ShopView.path);
    player.wait(300ms);
    // The shop has to go before the profile can be used again for the next case.
    player.services().dialogs.clearDialog(routes::ShopView);

    // Only spaces: refused, and the editor stays.
    server::addProps(player.account(), UserInfoMy::renameCard, 1);
    rename("   ");
    player.savePicture("profile-my-rename");
    EXPECT_TRUE(player.reads(player.text("invalid_input")));
    EXPECT_TRUE(player.sees("edtName"));
    // The same nick goes nowhere.
    server.hall.forgetReceived();
    retype("edtName", "Mali");
    player.tap("btnNameOk");
    player.wait(300ms);
    EXPECT_FALSE(sent("user.updateUinfo"));
    EXPECT_FALSE(player.sees("edtName"));
}

TEST_F(OwnProfile, ARenameThatTheServerRefusesWithStatusTwoOffersTheShop)
{
    openOwn();
    server.hall.onAction("user.updateUinfo", [](const server::Request& request) {
        // Stands in for the server's own handling, so the account is not changed. The offer of the
        // shop follows from status 2, although the client had every reason to expect the rename to
        // work.
        request.reply(QJsonObject{{"status", 2}, {"note", "You need a rename card"}});
    });
    rename("Kit");
    EXPECT_TRUE(player.reads("You need a rename card"));
    player.tap("TipsDialogS/btn21");
    EXPECT_EQ(player.opened.last(), routes::ShopView.path);
    EXPECT_EQ(player.services().userInfo.nick, player.account().nick);
}

TEST_F(OwnProfile, TheSexFlipsOnceAMinuteAndComesBackWhenRefused)
{
    openOwn();
    const int before = player.services().userInfo.sex;
    const QString other = before == 1 ? "common/icon_gender_woman.png" : "common/icon_gender_man.png";
    player.tap("btnSex");
    player.wait(300ms);
    EXPECT_EQ(player.find<Picture>("UserInfoMy/imgSex").picture(), other);
    EXPECT_NE(player.account().sex, before);
    // The second tap falls within the lock that the first one started, so it only brings the
    // notice.
    player.tap("btnSex");
    EXPECT_TRUE(player.reads(player.text("modify_too_quickly")));
    player.wait(UserInfoMy::sexLock);

    // A failure reply puts the old one back.
    server.hall.answerNext(CMD::CLIENT_EDIT_USERINFO_SEX,
                           {server::Request::failureReply(CMD::CLIENT_EDIT_USERINFO_SEX, "no")});
    const int shown = player.services().userInfo.sex;
    player.tap("btnSex");
    player.wait(300ms);
    EXPECT_EQ(player.services().userInfo.sex, shown);
    // The picture falls back to the one shown before this tap, which is that of the first,
    // accepted change.
    EXPECT_EQ(player.find<Picture>("UserInfoMy/imgSex").picture(), other);

    // The server's word on the change is a toast of a line or two, whatever its length.
    player.wait(UserInfoMy::sexLock);
    statusnote_pb::notes said;
    said.set_note(std::string(100'000, 'x'));
    server.hall.answerNext(CMD::CLIENT_EDIT_USERINFO_SEX, {Packet(CMD::CLIENT_EDIT_USERINFO_SEX, said)});
    player.tap("btnSex");
    player.wait(300ms);
    // Of the 100,000 characters, the first 200 are shown.
    EXPECT_EQ(player.textOf("Toast"), QString(200, u'x'));
}

TEST_F(OwnProfile, TheSignatureIsSavedAndAnEmptyOneIsNotSent)
{
    openOwn();
    // The ampersand separates the fields of a query, so it would cut the signature short if it
    // were sent unescaped.
    retype("edtSign", "Out for a walk & back soon");
    player.wait(300ms);
    EXPECT_EQ(player.account().sign, "Out for a walk & back soon");
    EXPECT_EQ(player.textOf("UserInfoMy/txtSign"), "Out for a walk & back soon");
    server.hall.forgetReceived();
    retype("edtSign", "");
    player.wait(300ms);
    EXPECT_FALSE(sent("user.updateUinfo"));
    // The cleared box stays empty while the dialog is open. Only opening it again brings back the
    // signature that the server still has.
    EXPECT_TRUE(player.textOf("UserInfoMy/txtSign").isEmpty());
    player.tap("UserInfoMy/btnClose");
    openOwn();
    EXPECT_EQ(player.textOf("UserInfoMy/txtSign"), "Out for a walk & back soon");
}

// The desktop's edit box may end without a word, so the close sends the last edit again: never a clearing, which no
// edit sends.
struct OwnProfileOnWindows : OwnProfile {
    OwnProfileOnWindows() : OwnProfile({.platform = Platform::Windows}) {}
    // Counts the commands since sign-in, so the test can tell the edit's own packet from the one
    // that the close adds.
    size_t signaturesSent() const { return server.hall.received(CMD::CLIENT_EDIT_USERINFO_SIGN).size(); }
};

TEST_F(OwnProfileOnWindows, TheCloseResendsTheLastSignatureButNeverAClearedOne)
{
    openOwn();
    retype("edtSign", "Back soon");
    player.wait(300ms);
    EXPECT_EQ(signaturesSent(), 1u);
    player.tap("UserInfoMy/btnClose");
    player.wait(300ms);
    // One packet from the edit and one more from the close, with the same text.
    EXPECT_EQ(signaturesSent(), 2u);
    EXPECT_EQ(sent("user.updateUinfo")->value("signature"), "Back soon");

    openOwn();
    retype("edtSign", "");
    player.tap("UserInfoMy/btnClose");
    player.wait(300ms);
    // Neither the clearing nor the close adds a packet, so the count stays at two and the account
    // keeps its signature.
    EXPECT_EQ(signaturesSent(), 2u);
    EXPECT_EQ(player.account().sign, "Back soon");
}

TEST_F(OwnProfile, EveryButtonLeadsWhereItSays)
{
    openOwn();
    player.services().userInfo.isGoldBusiness = 1;
    const std::vector<std::pair<const char*, QString>> leads{{"btnSvip", routes::SVipView.path},
                                                             {"btnShare", routes::ShareUserInfo.path},
                                                             {"btnTransfer", routes::TransCoinLayer.path}};
    for (const auto& [button, path] : leads) {
        player.tap(button);
        player.wait(300ms);
        EXPECT_EQ(player.opened.last(), path) << button;
        // Each target is closed again, and the profile must still be there beneath it for the next
        // button.
        player.services().dialogs.clearDialog(path);
        player.wait(300ms);
        ASSERT_TRUE(player.sees("UserInfoMy")) << button;
    }
    server.hall.forgetReceived();
    player.tap("btnVip");
    player.wait(300ms);
    EXPECT_TRUE(sent("user.vipInfo"));

    // The backpack hides the profile, and a rename card used there comes back to its editor.
    server::addProps(player.account(), UserInfoMy::renameCard, 1);
    player.services().userInfo.freeRename = 0;
    // Closes whatever the VIP button opened, so that the backpack's button can be tapped.
    player.services().dialogs.clearDialog(player.opened.last());
    player.tap("btnBackpack");
    EXPECT_EQ(player.opened.last(), routes::BackpackLayer.path);
    EXPECT_FALSE(player.sees("btnBackpack"));
    // As the backpack does after a rename card was used there: it closes, and asks for the editor.
    player.services().dialogs.clearDialog(routes::BackpackLayer);
    EXPECT_TRUE(player.sees("btnBackpack"));
    dialog().renameFun(true);
    player.wait(300ms);
    EXPECT_TRUE(player.sees("edtName")) << player.opened.join(' ').toStdString();
    // Closing goes back to the backpack, not out.
    player.opened.clear();
    player.tap("UserInfoMy/btnClose");
    EXPECT_EQ(player.opened.value(0), routes::BackpackLayer.path);
    EXPECT_TRUE(player.services().dialogs.isDialogExist(routes::UserInfoMy));
    // The backpack's closing shows the profile again, with the editor closed.
    player.services().dialogs.clearDialog(routes::BackpackLayer);
    EXPECT_TRUE(player.sees("btnRename") && !player.sees("edtName"));
}

TEST_F(OwnProfile, ARenameCardUsedFromTheBackpackIsSpentOnceByTheRename)
{
    openOwn();
    // Spends the free rename, so the one that follows has to be paid with the card.
    rename("Dao");
    ASSERT_EQ(player.services().userInfo.freeRename, 0);
    ASSERT_EQ(server::propCount(player.account(), UserInfoMy::renameCard), 1);
    player.tap("btnBackpack");
    player.wait(1s);
    std::vector<Node> uses = player.allInSight("btnUse");
    ASSERT_EQ(uses.size(), 2U);
    // The order in which the nodes are found need not be their order on the screen. Sorted by
    // their left edge, the last is the rightmost button, which belongs to the rename card.
    std::ranges::sort(uses, {}, [](const Node& use) { return use.boundsInScene().left(); });
    player.tap(uses.back());
    player.wait(500ms);
    // Using it opens the editor; only the rename spends the card.
    ASSERT_TRUE(player.sees("edtName"));
    EXPECT_EQ(server::propCount(player.account(), UserInfoMy::renameCard), 1);
    server.hall.forgetReceived();
    retype("edtName", "Mali");
    player.tap("btnNameOk");
    // The editor closes with the first tap: there is no second.
    EXPECT_FALSE(player.canTap("btnNameOk"));
    player.wait(500ms);
    EXPECT_EQ(player.account().nick, "Mali");
    EXPECT_EQ(server::propCount(player.account(), UserInfoMy::renameCard), 0);
    // One packet for one card: a second would mean that the rename was sent twice.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_EDIT_USERINFO_NAME).size(), 1U);
}

TEST_F(OwnProfile, ASocialAccountHasNoPencilAndNoHeadButton)
{
    player.startAtLogin();
    player.tap("btnFB");
    player.wait(2s);
    ASSERT_EQ(player.services().userInfo.loginType, LoginType::Facebook);
    // Opened by the player's own id and not through the lobby's head, so openOwn and its guest
    // sign-in play no part.
    player.services().functions.openUserInfoUi(player.services().userInfo.uid);
    player.wait(500ms);
    EXPECT_FALSE(player.sees("btnRename") || player.sees("btnHead"));
    EXPECT_TRUE(player.canTap("btnSex") && player.sees("edtSign"));
}

} // namespace
} // namespace quorvel
