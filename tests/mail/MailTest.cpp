#include "server/Mail.h"
#include "base/Utf8.h"
#include "driver/InLobby.h"
#include "features/mail/EmailView.h"
#include "features/mail/ToolRewardView.h"
#include "routes/Mail.h"
#include "routes/Rewards.h"
#include "server/Request.h"
#include "support/TestSends.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct Mailbox : InLobby {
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

    const std::vector<server::Mail::Payment>& ledger() const { return server.module<server::Mail>().ledger(); }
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
    EXPECT_THAT(queries(CMD::CLIENT_SYSTEM_REND), ElementsAre("act=mail.read&type=1", "act=mail.read&type=1"));
}

TEST_F(Mailbox, TheTabsWaitForTheFirstListAndAnswerAfterItWhateverItsEnd)
{
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "time-out");
        const auto read = queries(CMD::CLIENT_SYSTEM_REND).size();
        server.hall.answerNext(CMD::CLIENT_EMAIL_GET_LIST, {});
        player.tap("btnMail");
        player.wait(300ms);
        EXPECT_FALSE(player.find("imgBtnSwitchRight").isEnabled());
        if (backKey)
            player.pressBack();
        else
            player.wait(UiMgr::requestTimeOut);
        player.wait(300ms);
        EXPECT_FALSE(player.sees("PHPLoading"));
        ASSERT_TRUE(player.sees("EmailLayer/Text_des"));
        player.tap("imgBtnSwitchRight");
        player.wait(300ms);
        EXPECT_EQ(queries(CMD::CLIENT_SYSTEM_REND).size(), read + 1);
        player.services().dialogs.CleanupAllDialog();
        player.wait(300ms);
    }
}

TEST_F(Mailbox, AClaimedAttachmentIsPaidOnceHoweverOftenItIsTapped)
{
    open();
    const Chips before = player.account().money();
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    ASSERT_EQ(queries(CMD::CLIENT_EMAIL_REND).size(), 1);
    EXPECT_TRUE(queries(CMD::CLIENT_EMAIL_REND)[0].startsWith("act=mail.read&msg_id="));
    ASSERT_TRUE(player.sees("TipsDialogS"));
    // The letter says how much it holds, beside the attachment's picture.
    EXPECT_TRUE(player.sees("TipsDialogS/bgCircle/num"));
    EXPECT_EQ(player.find<Label>("TipsDialogS/bgCircle/num").text(), "x50,000");
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    EXPECT_EQ(queries(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
    EXPECT_EQ(player.account().money(), before + 50'000);
    ASSERT_EQ(ledger().size(), 1u);
    EXPECT_EQ(ledger()[0].amount, 50'000);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    ASSERT_TRUE(player.sees("JiangView"));
    EXPECT_EQ(player.find<Label>("AtlasLabel_num").text(), "50000");

    // Claimed, the letter carries nothing: another claim of it pays nothing.
    player.tap("Button_close");
    player.wait(300ms);
    server.hall.forgetReceived();
    socketOf(services).sendPacket(rawSend(),
                                  Packet::bare(CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", 4)));
    player.wait(300ms);
    EXPECT_EQ(player.account().money(), before + 50'000);
    EXPECT_EQ(ledger().size(), 1u);
    EXPECT_FALSE(rowTitled("Welcome gift").find("Image_gift").isVisible());
}

// In the tests below the server's reply to the claim is held back: the server pays when the test says so, and its
// reply comes late, or never.
TEST_F(Mailbox, ADoubleTapWhileTheClaimWaitsSendsOnceAndAnUnansweredClaimKeepsTheGift)
{
    open();
    const Chips before = player.account().money();
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_REWARD, {});
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn1");
    player.tap("TipsDialogS/btn1");
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
    EXPECT_TRUE(player.sees("TipsDialogS"));
    EXPECT_TRUE(ledger().empty());

    // Given up on, the claim has paid nothing and the gift still waits: claimed again, it is paid once.
    services.dialogs.CleanupAllDialog();
    player.wait(300ms);
    open();
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    ASSERT_EQ(ledger().size(), 1u);
    EXPECT_EQ(player.account().money(), before + 50'000);
    EXPECT_TRUE(player.sees("JiangView"));
}

// The server holds the claim past its time-out, then pays it or drops it. OK tapped again sends no second claim: the
// list, answered after the held claim, says whether the letter still waits, and the ledger has the gift once.
TEST_F(Mailbox, AClaimHeldPastItsTimeOutIsSettledByTheListBeforeItCanGoAgain)
{
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paid late" : "dropped");
        open();
        server.hall.forgetReceived();
        Callback held;
        server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
            if (packet.cmd() == CMD::CLIENT_EMAIL_GET_REWARD && !held)
                held = handle;
            else
                handle();
        };
        player.tap(rowTitled("Welcome gift"));
        player.wait(300ms);
        player.tap("TipsDialogS/btn1");
        player.wait(UiMgr::requestTimeOut + 1s);
        ASSERT_TRUE(held);
        player.tap("TipsDialogS/btn1");
        player.wait(300ms);
        EXPECT_EQ(queries(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
        server.hall.aroundEach = {};
        if (!paid)
            server.hall.answerNext(CMD::CLIENT_EMAIL_GET_REWARD, {});
        held();
        player.wait(500ms);
        EXPECT_EQ(player.sees("TipsDialogS"), !paid);
        EXPECT_EQ(rowTitled("Welcome gift").find("Image_gift").isVisible(), !paid);
        EXPECT_EQ(ledger().size(), paid ? 1u : 0u);
        services.dialogs.CleanupAllDialog();
        player.wait(300ms);
    }
    EXPECT_EQ(queries(CMD::CLIENT_EMAIL_GET_REWARD).size(), 1);
}

TEST_F(Mailbox, AReplyThatFindsTheMailboxClosedKeepsItsCreditAndPaysNothingMore)
{
    open();
    const Chips before = player.account().money();
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_REWARD, {});
    player.tap("TipsDialogS/btn1");
    const qint64 letter =
        server::queryOf(server.hall.received(CMD::CLIENT_EMAIL_GET_REWARD).at(0)).integer("msg_id").value();
    const auto reply = server.module<server::Mail>().claim(player.account(), letter);
    services.dialogs.CleanupAllDialog();
    player.wait(300ms);
    server.hall.send(Packet(CMD::CLIENT_EMAIL_GET_REWARD, reply));
    player.wait(1s);
    EXPECT_FALSE(player.sees("JiangView"));
    ASSERT_EQ(ledger().size(), 1u);
    EXPECT_EQ(player.account().money(), before + 50'000);

    // Opened again, the letter holds nothing, and claim-all pays only what still waits: the loudspeakers.
    open();
    EXPECT_FALSE(rowTitled("Welcome gift").find("Image_gift").isVisible());
    player.tap("getAllbtn");
    player.wait(500ms);
    ASSERT_EQ(ledger().size(), 2u);
    EXPECT_EQ(ledger()[1].prize, server::Mail::Horns);
    EXPECT_EQ(player.account().money(), before + 50'000);
}

TEST_F(Mailbox, AConnectionLostBeforeTheReplyNeitherPaysTwiceNorLosesTheGift)
{
    open();
    const Chips before = player.account().money();
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_QUICK, {});
    player.tap("getAllbtn");
    server.module<server::Mail>().claim(player.account(), std::nullopt);
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([&] { return services.userInfo.isConnect; }, 60s));
    services.dialogs.CleanupAllDialog();
    player.wait(1s);
    EXPECT_EQ(ledger().size(), 2u);
    EXPECT_EQ(player.account().money(), before + 50'000);

    // Nothing waits any more: claim-all is grey, and a claim of the letter pays nothing.
    open();
    EXPECT_FALSE(player.canTap("getAllbtn"));
    EXPECT_FALSE(rowTitled("Welcome gift").find("Image_gift").isVisible());
    socketOf(services).sendPacket(rawSend(), Packet::bare(CMD::CLIENT_EMAIL_GET_QUICK, Query("mail.quickReward")));
    player.wait(300ms);
    EXPECT_EQ(ledger().size(), 2u);
    EXPECT_EQ(player.account().money(), before + 50'000);
}

// A cut while claim-all waits, or while the list that its reply asks for waits, and the server deaf for a while as the
// client comes back, so that its first sign-in again is lost: the reconnect signs in all the same, and the mailbox
// works on the new line.
struct CutDuringClaimAll : Mailbox, ::testing::WithParamInterface<Command> {};

TEST_P(CutDuringClaimAll, TheReconnectSignsInAgain)
{
    const Command waiting = GetParam();
    open();
    server.hall.forgetReceived();
    server.hall.answerNext(waiting, {});
    player.tap("getAllbtn");
    player.wait(300ms);
    ASSERT_EQ(server.hall.received(waiting).size(), 1u);
    server.hall.setSilent(true);
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([&] { return !server.hall.received(CMD::CLIENT_LOGIN).empty(); }, 30s));
    player.wait(5s);
    server.hall.setSilent(false);
    ASSERT_TRUE(player.waitUntil([&] { return player.account().connection && services.userInfo.isConnect; }, 90s))
        << "never signed in again; the screen reads " << qUtf8Printable(player.texts().join(u' '));
    services.dialogs.CleanupAllDialog();
    player.wait(1s);
    open();
    EXPECT_EQ(rows().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Mailbox, CutDuringClaimAll,
                         ::testing::Values(CMD::CLIENT_EMAIL_GET_QUICK, CMD::CLIENT_EMAIL_GET_LIST),
                         [](const auto& waiting) {
                             return waiting.param == CMD::CLIENT_EMAIL_GET_QUICK ? "ClaimWaits" : "ListWaits";
                         });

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

    // A claim that gave nothing empties what still waits behind the popup in sight.
    ToolRewardView::showClaim(services, {{.prop_name = "d", .prop_num = 4}, {.prop_name = "e", .prop_num = 5}});
    player.wait(400ms);
    ToolRewardView::showClaim(services, {});
    player.wait(400ms);
    EXPECT_EQ(player.find<Label>("AtlasLabel_num").text(), "4");
    player.tap("Button_close");
    player.wait(400ms);
    EXPECT_FALSE(player.sees("JiangView"));
}

TEST_F(Mailbox, ALettersClaimThatGaveNothingEmptiesTheItemsStillWaitingAndClosesItsLetter)
{
    open();
    player.tap(rowTitled("Welcome gift"));
    player.wait(300ms);
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_REWARD, {});
    player.tap("TipsDialogS/btn1");
    player.wait(300ms);
    ToolRewardView::showClaim(services, {{.prop_name = "d", .prop_num = 4}, {.prop_name = "e", .prop_num = 5}});
    player.wait(400ms);
    server.hall.forgetReceived();
    server.hall.send(Packet(CMD::CLIENT_EMAIL_GET_REWARD, statusnote_pb::statusnote()));
    player.wait(400ms);
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_TRUE(queries(CMD::CLIENT_EMAIL_GET_LIST).isEmpty());
    EXPECT_EQ(player.find<Label>("AtlasLabel_num").text(), "4");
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

// Both claims turn every entry of their reply into an item, those without a text too: a reply of pictures and counts
// alone still shows its popups, plays their sound and asks for the list again.
TEST_F(Mailbox, EveryEntryOfAClaimIsAnItemWithOrWithoutItsText)
{
    struct Claim {
        const char* claim;
        Command cmd;
        Callback prepare;
        const char* button;
    };
    const std::vector<Claim> claims{
        {"one letter", CMD::CLIENT_EMAIL_GET_REWARD,
         [this] {
             player.tap(rowTitled("Welcome gift"));
             player.wait(300ms);
         },
         "TipsDialogS/btn1"},
        {"claim-all", CMD::CLIENT_EMAIL_GET_QUICK, [] {}, "getAllbtn"},
    };
    statusnote_pb::statusnote reply;
    auto* chips = reply.add_note();
    chips->set_img("gold.png");
    chips->set_num(500);
    reply.add_note()->set_num(7);
    auto* named = reply.add_note();
    named->set_note("2 loudspeakers");
    named->set_num(2);
    const std::vector<RewardItem> items = MailRewards::decode(reply).value_or(MailRewards{}).items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].prop_img, "gold.png");
    EXPECT_EQ(items[1].prop_num, 7);
    EXPECT_EQ(items[2].prop_name, "2 loudspeakers");

    for (const Claim& c : claims) {
        SCOPED_TRACE(c.claim);
        open();
        c.prepare();
        server.hall.forgetReceived();
        player.device.speaker.effects.clear();
        server.hall.answerNext(c.cmd, {Packet(c.cmd, reply)});
        player.tap(c.button);
        player.wait(500ms);
        EXPECT_EQ(queries(CMD::CLIENT_EMAIL_GET_LIST).size(), 1) << "the list is asked for again";
        QStringList counts;
        while (player.sees("JiangView") && counts.size() < 5) {
            counts.append(player.find<Label>("AtlasLabel_num").text());
            player.tap("Button_close");
            player.wait(500ms);
        }
        EXPECT_EQ(counts, (QStringList{"500", "7", "2"}));
        EXPECT_EQ(player.device.speaker.effects.count("sound_tool"), 3);
        services.dialogs.CleanupAllDialog();
        player.wait(300ms);
    }
}

struct Pictures : Mailbox, ::testing::WithParamInterface<const char*> {
    QString district() const override { return GetParam(); }
};

TEST_P(Pictures, OfTheMailboxItsNoticesAndAClaim)
{
    const bool thai = GetParam() == QString("Thailand");
    const QString tag = thai ? "th" : "en";
    open();
    player.savePicture("mail-" + tag + "-list");
    player.tap(rowTitled(thai ? "ของขวัญต้อนรับ" : "Welcome"));
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-letter");
    player.tap("TipsDialogS/btn1");
    player.wait(500ms);
    player.savePicture("mail-" + tag + "-reward");
    player.tap("Button_close");
    player.wait(500ms);
    // The two other kinds of letter: one to delete, and the renewal reminder.
    player.tap(rowTitled(thai ? "ขอบคุณ" : "Thanks"));
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-letter-delete");
    player.pressBack();
    player.wait(300ms);
    player.tap(rowTitled("VIP"));
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-letter-renewal");
    player.pressBack();
    player.wait(300ms);
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    player.savePicture("mail-" + tag + "-notices");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

// A server may send a title or a notice of any length: what reaches the rows is cut to what a label shows, so the
// notice's row is measured on that and not on the whole text, which took minutes.
TEST_F(Mailbox, ATextOfAMegabyteIsCutBeforeItsRowIsLaidOut)
{
    const std::string huge = std::string(1 << 20, 'w').append("end");
    mail_pb::mailList list;
    auto* letter = list.add_msg_list();
    letter->set_id(1);
    letter->set_title(huge);
    letter->set_content(huge);
    list.add_notice_list()->set_content(huge);
    server.hall.answerNext(CMD::CLIENT_EMAIL_GET_LIST, {Packet(CMD::CLIENT_EMAIL_GET_LIST, list)});
    open();

    const auto isCut = [](const QString& text, int most = longestShownText) {
        return text.size() == most + 3 && text.endsWith("...");
    };
    ASSERT_EQ(rows().size(), 1u);
    // A title fills one line of its row, and is cut far shorter.
    EXPECT_TRUE(isCut(rows().front().find<Label>("Text_des").text(), 100));
    EXPECT_TRUE(isCut(MailRecord::decode(*letter)->content));

    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    const std::vector<Node> notices = rows("ListView_notice");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(isCut(notices[0].find<Label>("Text_des").text()));
    // The row still grows to show the whole of what is left.
    EXPECT_GT(notices[0].height(), 500);
}

} // namespace
} // namespace quorvel
