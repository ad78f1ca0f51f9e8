#include "server/Mail.h"
#include "driver/Player.h"
#include "features/mail/EmailView.h"
#include "features/mail/ToolRewardView.h"
#include "server/Request.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct Mailbox : Journey {
    explicit Mailbox(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.wait(1s);
        while (player.sees("TipsDialogS") || services.dialogs.HaveDialogShow()) {
            services.dialogs.CleanupAllDialog();
            player.wait(1s);
        }
        server.hall.forgetReceived();
    }

    void open()
    {
        player.tap("btnMail");
        player.wait(500ms);
        ASSERT_TRUE(player.sees("EmailLayer/ListView_mail"));
    }

    std::vector<Node> rows(const char* list = "ListView_mail") const { return player.find<CellList>(list).cells(); }

    Node rowTitled(const QString& fragment) const
    {
        for (const Node& row : rows()) {
            if (row.find<Label>("Text_des").text().contains(fragment))
                return row;
        }
        return {};
    }

    QStringList sent(Command cmd) const
    {
        QStringList texts;
        for (const Packet& packet : server.hall.received(cmd))
            texts.append(QString::fromUtf8(server::queryOf(packet).text()));
        return texts;
    }

    Services& services = player.services();
};

TEST_F(Mailbox, ANewAccountFindsEveryKindOfRowAndTheNotices)
{
    open();
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_TRUE(rowTitled("Welcome gift").find("Image_gift").isVisible());
    EXPECT_FALSE(rowTitled("Thanks").find("Image_gift").isVisible());
    EXPECT_TRUE(player.find("imgBtnSwitchLeft/imgRed").isVisible());
    EXPECT_TRUE(player.find("imgBtnSwitchRight/imgRed").isVisible());
    // Nothing has been read, so delete-all has nothing to remove; claim-all has two attachments.
    EXPECT_TRUE(player.canTap("getAllbtn"));
    EXPECT_FALSE(player.canTap("deletAllBtn"));

    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    EXPECT_EQ(rows("ListView_notice").size(), 2u);
    EXPECT_FALSE(player.find("imgBtnSwitchRight/imgRed").isVisible());
    EXPECT_FALSE(player.sees("getAllbtn"));
    player.tap("imgBtnSwitchLeft");
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    EXPECT_THAT(sent(CMD::CLIENT_SYSTEM_REND), ElementsAre("act=mail.read&type=1", "act=mail.read&type=1"));
}

TEST_F(Mailbox, AClaimedAttachmentIsPaidOnceHoweverOftenItIsTapped)
{
    open();
    const Chips before = player.account().money();
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    ASSERT_EQ(sent(CMD::CLIENT_EMAIL_REND).size(), 1);
    EXPECT_TRUE(sent(CMD::CLIENT_EMAIL_REND)[0].startsWith("act=mail.read&msg_id="));
    ASSERT_TRUE(player.sees("TipsDialogS"));
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    EXPECT_EQ(sent(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
    EXPECT_EQ(player.account().money(), before + 50'000);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    ASSERT_TRUE(player.sees("JiangView"));
    EXPECT_EQ(player.find<Label>("AtlasLabel_num").text(), "50000");

    // Claimed, the letter carries nothing: another claim of it pays nothing.
    player.tap("Button_close");
    player.wait(300ms);
    server.hall.forgetReceived();
    services.socket.sendPacket(Packet::bare(CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", 4)));
    player.wait(300ms);
    EXPECT_EQ(player.account().money(), before + 50'000);
    EXPECT_FALSE(rowTitled("Welcome gift").find("Image_gift").isVisible());
}

TEST_F(Mailbox, ASecondTapWhileTheClaimWaitsSendsNothing)
{
    open();
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_REWARD, {});
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn1");
    player.wait(300ms);
    player.tap("TipsDialogS/btn1");
    player.wait(300ms);
    EXPECT_EQ(sent(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
    EXPECT_TRUE(player.sees("TipsDialogS"));
}

TEST_F(Mailbox, ClaimAllShowsEachItemInTurnAndTheBackKeyStillOpensTheNext)
{
    open();
    player.tap("getAllbtn");
    player.wait(500ms);
    ASSERT_TRUE(player.sees("JiangView"));
    QStringList shown{player.find<Label>("AtlasLabel_num").text()};
    player.pressKey(Qt::Key_Back);
    player.wait(500ms);
    ASSERT_TRUE(player.sees("JiangView"));
    shown.append(player.find<Label>("AtlasLabel_num").text());
    player.tap("Button_close");
    player.wait(500ms);
    EXPECT_FALSE(player.sees("JiangView"));
    // In the reply's order: the newest letter first.
    EXPECT_THAT(shown, ElementsAre("50000", "3"));
    EXPECT_FALSE(player.canTap("getAllbtn"));
}

TEST_F(Mailbox, ALaterClaimTakesThePlaceOfTheItemsStillWaiting)
{
    player.openEmptyScene();
    ToolRewardView::showClaim(services, {{.prop_name = "a", .prop_num = 1}, {.prop_name = "b", .prop_num = 2}});
    player.wait(400ms);
    ToolRewardView::showClaim(services, {{.prop_name = "c", .prop_num = 3}});
    player.wait(400ms);
    EXPECT_EQ(player.find<Label>("AtlasLabel_num").text(), "3");
    player.tap("Button_close");
    player.wait(400ms);
    EXPECT_FALSE(player.sees("JiangView"));
}

TEST_F(Mailbox, ReadLettersAreDimmedAndDeletedOneByOneOrAllAtOnce)
{
    open();
    player.tap(rowTitled("Thanks"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_FALSE(rowTitled("Thanks"));
    ASSERT_EQ(rows().size(), 3u);

    // Read, the renewal letter is what delete-all removes; the letters with gifts stay.
    player.tap(rowTitled("VIP"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn22");
    player.wait(300ms);
    EXPECT_EQ(rowTitled("VIP").opacity(), EmailView::dimmedRow);
    ASSERT_TRUE(player.canTap("deletAllBtn"));
    player.tap("deletAllBtn");
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("delete_read_new")));
    EXPECT_EQ(rows().size(), 2u);
}

TEST(MailRewards, OnlyNotesWithATextMakeAnItem)
{
    statusnote_pb::statusnote reply;
    auto* first = reply.add_note();
    first->set_note("500 chips");
    first->set_num(500);
    first->set_img("a.png");
    reply.add_note()->set_num(7);
    const auto items = rewardItemsOf(reply);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].prop_num, 500);
    EXPECT_EQ(items[0].prop_img, "a.png");
}

struct Pictures : Mailbox, ::testing::WithParamInterface<const char*> {
    Pictures() : Mailbox(GetParam()) {}
};

TEST_P(Pictures, OfTheMailboxItsNoticesAndAClaim)
{
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    open();
    player.savePicture("mail-" + tag + "-list");
    player.tap(rowTitled("Welcome"));
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-letter");
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    player.savePicture("mail-" + tag + "-reward");
    player.tap("Button_close");
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-notices");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
