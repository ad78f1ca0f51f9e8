/*
 * Hands packets straight to the client's hall handler while a player sits at a table, then checks
 * what the screen reads and what the table object holds. A test sits down first, through join()
 * for game 3001 or by its own sign-in for 4001, then fills a protobuf message, passes it on with
 * receive() or say(), and waits before it looks, because banners, bubbles and dialogs come and go
 * over time. The players noted by join() are a copy, so later changes must be read again through
 * table(). The one test outside the fixture checks the decoding of red packet texts on plain
 * strings.
 */
#include "driver/Player.h"
#include "routes/Scenes.h"
#include "routes/Table.h"
#include "routes/Tips.h"
#include "stage/Scrolling.h"
#include "table/ChatPanel.h"
#include "table/GameSceneBase.h"
#include "table/GameSceneTalk.h"
#include "wire/Commands.h"
#include "wire/Hundreds.pb.h"
#include "wire/Packet.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/ZjhCommands.h"

namespace quorvel {
namespace {

namespace pb = PrivateConfig_pb;

// What the table server sends to every table, played in at a seated three-card player's table.
struct TableMessages : Journey {
    // Has to come before a test touches others: the size check at its end is what lets tests index
    // others[0] and others[1].
    void join(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        ASSERT_TRUE(player.enterTable(3001, 1, 1));
        player.wait(3s);
        ASSERT_TRUE(table());
        // A copy from this moment. A record received later does not alter it, which makes it
        // usable as the "before" side of a comparison.
        others = table()->getRoomPlayer();
        ASSERT_GE(others.size(), 2u);
    }
    // Looks up the running scene on each call, so it follows a table that is replaced by a new
    // one. Tests take a null result to mean that the running scene is no table.
    GameSceneBase* table() const { return player.services().stage.runningScene().as<GameSceneBase>().get(); }
    Uid self() const { return player.services().userInfo.uid; }
    // Skips the connection: the packet is built here and handled before the call returns, so
    // whatever the handler changes directly can be checked without a wait.
    void receive(Command cmd, const WireMessage& message) const
    {
        hallOf(player.services()).handlePacket(Packet(cmd, message));
    }
    // For a phrase, number counts from 1, so 3 means the entry at index 2. money and freemagic go
    // out with every type, as 0 unless the caller names them.
    void say(Uid sender, ChatType type, int number, const QString& text, Chips money = 0, int freemagic = 0) const
    {
        pb::UserChatBroadPB chat;
        chat.set_theuid(sender);
        chat.set_chattype(int(type));
        chat.set_chatnum(number);
        chat.set_context(text.toStdString());
        chat.set_atuid(0);
        chat.set_money(money);
        chat.set_freemagic(freemagic);
        receive(CMD::ZJH_SUB_CHAT_BROAD_CMD, chat);
    }

    // Filled by join() and empty in a test that signs in on its own. Tests treat its entries as
    // players other than self().
    std::vector<PlayerInfo> others;
};

// A seated player's record in an all-in, naming a seat that the table does not have: his figures are taken, and he
// stays where he sits.
TEST_F(TableMessages, ARecordNamingNoSeatOfTheTableLeavesItsPlayerWhereHeSits)
{
    join();
    const PlayerInfo other = others[0];
    // The seat is optional and is dereferenced below. It also has to exist for the final
    // comparison to mean anything: two empty seats would be equal as well.
    ASSERT_TRUE(other.seatId);
    pb::AutoCompareCardsBroadPB allIn;
    // Both seats of the comparison are the player's real one, so 99 in the user record is the only
    // seat that does not fit.
    allIn.set_theseat(other.seatId->number);
    allIn.set_nextseat(other.seatId->number);
    allIn.mutable_user()->set_uid(other.uid);
    allIn.mutable_user()->set_seatid(99);
    allIn.mutable_user()->set_money(1234);
    receive(zjh::CMD::ZJH_SUB_AUTO_COMPARE_BROAD_CMD, allIn);
    player.wait(3s);
    const std::vector<PlayerInfo> room = table()->getRoomPlayer();
    // Found by uid and not by index, so the check does not depend on the order in which the table
    // lists its players.
    const auto after = std::ranges::find(room, other.uid, &PlayerInfo::uid);
    ASSERT_NE(after, room.end());
    EXPECT_EQ(after->seatId, other.seatId);
    EXPECT_EQ(after->money, 1234);
}

// With status 0 the requester reads the friend's name and the friend reads the requester's, cut to
// eight characters. Status 5 gives the requester the text about too few coins in place of a name.
TEST_F(TableMessages, AFriendRequestIsShownToItsTwoPlayersWithTheOtherNameCut)
{
    join();
    const Uid other = others[0].uid;
    // Needed for the request between two others, which must show nothing here; this is why join()
    // asks for two of them.
    const Uid third = others[1].uid;
    const QString poor = player.text("friends_coin_no_enough");
    struct Case {
        Uid from;
        Uid to;
        QString nickname;
        QString friendname;
        int status;
        // Nothing when no banner is due.
        QString shown;
        // The shown text with one letter more. Reading "ABCDEFGH" alone would also succeed if the
        // name were cut too late, as "ABCDEFGHI" contains it.
        QString notShown = {};
    };
    for (const auto& [from, to, nickname, friendname, status, shown, notShown] : {
             // Fifteen letters go in and eight come out. The next case, with exactly eight, must
             // come through whole.
             Case{self(), other, "Requester", "ABCDEFGHIJKLMNO", 0, "ABCDEFGH", "ABCDEFGHI"},
             Case{other, self(), "Exactly8", "Me", 0, "Exactly8"},
             // Shown as it came, markup and places included.
             Case{self(), other, "Me", "<%s>&lt;", 0, "<%s>&lt;"},
             Case{self(), other, "Me", "Friend", 5, poor},
             // Only the requester hears of an error, and only about a player seated here.
             Case{other, self(), "Friend", "Me", 2, {}},
             Case{self(), 424242, "Me", "Gone", 1, {}},
             Case{self(), other, "Me", "Friend", 4, {}},
             Case{other, third, "One", "Two", 0, {}},
         }) {
        SCOPED_TRACE(qPrintable(QString("%1 asks %2, status %3").arg(from).arg(to).arg(status)));
        pb::ServerAddFriendReqPB request;
        request.set_fromid(from);
        request.set_friendid(to);
        request.set_nickname(nickname.toStdString());
        request.set_friendname(friendname.toStdString());
        request.set_status(status);
        receive(CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ, request);

        // It waits above the top edge, then slides in.
        player.wait(400ms);
        EXPECT_TRUE(player.allInSight("banner").empty());
        // Makes 1.1 seconds since the request, by which time a banner that is due must be in
        // sight.
        player.wait(700ms);
        EXPECT_EQ(player.allInSight("banner").size(), shown.isEmpty() ? 0u : 1u);
        EXPECT_TRUE(shown.isEmpty() || player.reads(shown)) << qPrintable(player.textOf({}));
        EXPECT_TRUE(notShown.isEmpty() || !player.reads(notShown));
        // The banner has to be gone before the next case, whose first check expects none.
        player.wait(3s);
        EXPECT_TRUE(player.allInSight("banner").empty());
    }
}

// Types 2 and 3 mirror each other: the requester of one reads what the other player reads in the
// other. A refusal, type 5, is told to the requester alone.
TEST_F(TableMessages, AnAnswerIsToldToEachOfItsTwoPlayersInTheirOwnWords)
{
    join();
    const Uid other = others[0].uid;
    struct Case {
        int type;
        bool asRequester;
        QString told;
    };
    for (const auto& [type, asRequester, told] : {
             Case{0, true, "Pat " + player.text("Friend_tip_12")},
             Case{0, false, player.text("Friend_tip_10")},
             Case{2, true, player.text("Friend_tip_9")},
             Case{2, false, player.text("Friend_tip_8")},
             Case{3, true, player.text("Friend_tip_8")},
             Case{3, false, player.text("Friend_tip_9")},
             Case{5, true, player.text("refuse_to_add_friend", "Pat")},
             Case{5, false, {}},
             Case{4, true, {}},
         }) {
        SCOPED_TRACE(qPrintable(QString("type %1, requester %2").arg(type).arg(asRequester)));
        pb::ServerResponseAddFriendPB answer;
        // An answer keeps the direction of the request: fromid is still the player who asked, even
        // though the other one is answering.
        answer.set_fromid(asRequester ? self() : other);
        answer.set_friendid(asRequester ? other : self());
        // The other player is Pat in either role, so one name serves to tell whether anything was
        // said about him.
        answer.set_nickname(asRequester ? "Me" : "Pat");
        answer.set_friendname(asRequester ? "Pat" : "Me");
        answer.set_type(type);
        receive(CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND, answer);
        player.wait(100ms);
        // A silent case has no text to look for, so silence is judged by the absence of Pat's
        // name.
        if (told.isEmpty())
            EXPECT_FALSE(player.reads("Pat")) << qPrintable(player.textOf({}));
        else
            EXPECT_TRUE(player.reads(told)) << qPrintable(player.textOf({}));
        // The text must leave the screen before the next case. Type 2 for the friend and type 3
        // for the requester follow each other with the same words, so a leftover would pass for
        // the new message, and a leftover "Pat" would fail a silent case.
        player.wait(5s);
    }
}

TEST_F(TableMessages, AKickOnlyForAClosedRoomAndAStopInTheOwnLanguageEachLeadOnFromTheirDialog)
{
    join();
    pb::KickOutUser kick;
    // Code 2 must open no dialog; code 1, set further down, is the one that tells of a closed
    // room.
    kick.set_errcode(2);
    receive(CMD::SERVER_KICK_OUT_USER, kick);
    player.wait(100ms);
    EXPECT_FALSE(player.sees("TipsDialogS"));

    // Over the question that the back key asks in a hand.
    player.pressBack();
    // Confirms that the question is really up, so that the kick which follows has a dialog to come
    // over.
    ASSERT_TRUE(player.reads(player.text("leave_the_room_tips")));
    kick.set_errcode(1);
    receive(CMD::SERVER_KICK_OUT_USER, kick);
    player.wait(100ms);
    ASSERT_TRUE(player.reads(player.text("the_room_is_closed")));
    // The table goes on behind the dialog until it is answered.
    EXPECT_TRUE(table());
    player.tap("btn1");
    player.wait(1s);
    ASSERT_EQ(player.opened.last(), routes::HallScene.path);

    // The table's own handler, left behind by it, acts in the lobby as it did at the table.
    const Weak<Scene> lobby = player.services().stage.runningScene();
    // The same message as at the table, still with code 1, now received while the lobby is
    // running.
    receive(CMD::SERVER_KICK_OUT_USER, kick);
    player.wait(100ms);
    ASSERT_TRUE(player.reads(player.text("the_room_is_closed")));
    player.tap("btn1");
    player.wait(1s);
    EXPECT_EQ(player.opened.last(), routes::HallScene.path);
    // The path is the lobby's before and after, so only a different scene object shows that the
    // dialog led on to a lobby opened anew.
    EXPECT_NE(player.services().stage.runningScene(), lobby);

    // Left behind by the table, the notice still reaches the lobby.
    pb::StopSvrMsgPB stop;
    // One text for each language, keyed by its name. This player joined with the default district
    // and must read the English one alone.
    stop.set_strinfo(R"({"Thailand": "ปิดปรับปรุง", "English": "Closed for repairs"})");
    receive(CMD::ZJH_SUB_EXIT_APP_CMD, stop);
    player.wait(100ms);
    EXPECT_TRUE(player.reads("Closed for repairs"));
    EXPECT_FALSE(player.reads("ปิดปรับปรุง"));
    player.tap("btn1");
    player.wait(1s);
    EXPECT_EQ(player.opened.last(), routes::LoginScene.path);
}

// Repeats must neither replace the open dialog nor build a second one in its place, for both kinds
// of notice.
TEST_F(TableMessages, ARepeatOfAKickOrAStopLeavesItsDialogAsItStands)
{
    join();
    pb::KickOutUser kick;
    kick.set_errcode(1);
    pb::StopSvrMsgPB stop;
    stop.set_strinfo(R"({"English": "Closed for repairs"})");
    // Pointers let two message types share one list; both messages live until the test ends.
    const std::pair<Command, const WireMessage*> notices[] = {{CMD::SERVER_KICK_OUT_USER, &kick},
                                                              {CMD::ZJH_SUB_EXIT_APP_CMD, &stop}};
    // The kick's dialog is not answered before the stop arrives, so the second round begins with a
    // dialog already open.
    for (const auto& [cmd, message] : notices) {
        receive(cmd, *message);
        player.wait(100ms);
        // Taken only after the notice has been shown, so it is the dialog that the first message
        // of this round left standing.
        const Weak<Dialog> first = player.services().dialogs.getDialog(routes::TipsDialogS);
        ASSERT_TRUE(first && first.node().isShown());
        for (int repeat = 0; repeat < 20; ++repeat)
            receive(cmd, *message);
        player.wait(100ms);
        // Compares the dialog itself and not its words, because a rebuilt one would read the same.
        EXPECT_EQ(player.services().dialogs.getDialog(routes::TipsDialogS), first) << "made again for a repeat";
    }
}

TEST_F(TableMessages, APhraseReadsInTheReadersLanguageAndAnOwnPropSetsTheFreeOnesLeft)
{
    // The district decides the reader's language here, so the phrase list differs from the English
    // text sent with the message.
    join("Thailand");
    const Uid other = others[0].uid;
    const QStringList phrases = player.services().quickTalk.getNormalMsg();
    ASSERT_GE(phrases.size(), 3);
    // Number 3 is looked up as phrases[2] and the text sent along is ignored. Number 15, below, is
    // shown with the text that came with it.
    say(other, ChatType::Phrase, 3, "Don't be slow");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(phrases[2]));
    EXPECT_FALSE(player.reads("Don't be slow"));
    player.wait(3s);
    say(other, ChatType::Phrase, 15, "Typed by an older client");
    player.wait(100ms);
    EXPECT_TRUE(player.reads("Typed by an older client"));

    // From the snapshot, and not from another's prop.
    const int freeProps = table()->getFreeImage();
    // The two offsets differ on purpose of the check: another's prop offers +4 and must change
    // nothing, one's own offers +2 and must be taken over. A mix-up would show in the number.
    say(other, ChatType::Prop, 1, {}, 5000, freeProps + 4);
    EXPECT_EQ(table()->getFreeImage(), freeProps);
    say(self(), ChatType::Prop, 9, {}, 5000, freeProps + 2);
    EXPECT_EQ(table()->getFreeImage(), freeProps + 2);
    player.wait(4s);
}

// A fee of 250 gives 250, a fee of 0 gives 0 and a missing fee gives 100, so a price of zero must
// stay distinct from no price.
TEST_F(TableMessages, AThrownPropCostsWhatTheTableNamesAndTheUsualPriceWhereItNamesNone)
{
    join();
    pb::UserLoginTableSuccessPB joined;
    joined.set_gameid(3001);
    joined.set_subgameid(1);
    for (const std::optional<Chips> fee :
         {std::optional<Chips>(250), std::optional<Chips>(0), std::optional<Chips>()}) {
        // The message is reused through the loop, so the last round has to clear the field;
        // otherwise it would still carry the 0 of the round before.
        if (fee)
            joined.set_magicfee(*fee);
        else
            joined.clear_magicfee();
        // Joining again builds a new table scene. The old one is noted first, so that the wait
        // ends on the new table and the price is not read from the old.
        const Weak<Scene> before = player.services().stage.runningScene();
        receive(CMD::ZJH_SUB_JOIN_BACK_CMD, joined);
        ASSERT_TRUE(player.waitUntil([&] { return table() && table() != before.get(); }, 5s));
        EXPECT_EQ(table()->getImageGold(), fee.value_or(100));
    }
}

TEST_F(TableMessages, ARedPacketAtTheHundredsTableIsToldWithItsValuesAsTheyCame)
{
    // Signs in by itself, as join() would sit down at game 3001 instead.
    player.signInAsGuest();
    ASSERT_TRUE(player.enterTable(4001, 1, 1));
    player.wait(1s);
    struct Case {
        const char* context;
        QString told;
    };
    // The values go into the sentence as plain text: "%s" and the tags in a name must survive, and
    // the number 500 reads "500".
    for (const auto& [context, told] : {
             Case{R"({"paras": ["%s <b>Bob</b>", 500], "isSys": 0})", player.text("send_all", "%s <b>Bob</b>", "500")},
             Case{R"({"paras": [1200], "isSys": 1})", player.text("send_hongbao", "1200")},
             // A sender of a kind that the table does not know hands out his packet without words.
             Case{R"({"paras": [1200], "isSys": 2})", player.text("received_a_red_envelope", Chips(500), "Bob")},
         }) {
        SCOPED_TRACE(context);
        // The same command as in say(), but this table reads it as the message type of its own
        // protocol, which also carries the nickname and the amount.
        Hundreds_pb::UserChatBroadPB packet;
        packet.set_theuid(31337);
        packet.set_chattype(int(ChatType::RedPacket));
        packet.set_context(context);
        packet.set_nickname("Bob");
        // Differs from the 1200 in the contexts, so the case of the unknown sender proves that its
        // text takes the amount from this field and not from the context.
        packet.set_hongbao(500);
        receive(CMD::ZJH_SUB_CHAT_BROAD_CMD, packet);
        player.wait(100ms);
        EXPECT_TRUE(player.reads(told)) << qPrintable(player.textOf({}));
        player.wait(5s);
    }
}

// The panel is built when it is first wanted: what was said before then still shows at once and is in its record.
TEST_F(TableMessages, WhatIsSaidBeforeThePanelFirstOpensIsInItsRecordAndNothingOfItOutlivesTheTable)
{
    // Waits before opening the panel and then reads inside the record alone, so a bubble still
    // showing the line at the table cannot pass for an entry.
    const auto recordOnOpening = [this](const char* chatButton) {
        player.wait(3s);
        player.tap(chatButton);
        player.wait(300ms);
        player.tap("Button_jilu");
        player.wait(300ms);
        return player.textOf("Panel_jilu");
    };
    join();
    say(others[0].uid, ChatType::Text, 0, "said early");
    player.wait(100ms);
    EXPECT_TRUE(player.reads("said early"));
    EXPECT_TRUE(recordOnOpening("Button_chat").contains("said early"));

    table()->SendExit();
    // The first table must be left before the next is entered, or the wait for the second would
    // start from the wrong scene.
    ASSERT_TRUE(player.waitUntil([this] { return !player.services().isAtTable(); }, 5s));
    ASSERT_TRUE(player.enterTable(4001, 1, 1));
    player.wait(1s);
    Hundreds_pb::UserChatBroadPB line;
    line.set_theuid(31337);
    line.set_context("crowd early");
    line.set_nickname("Bob");
    receive(CMD::ZJH_SUB_CHAT_BROAD_CMD, line);
    player.wait(100ms);
    EXPECT_TRUE(player.reads("crowd early"));
    EXPECT_TRUE(recordOnOpening("btnChat").contains("crowd early"));

    // The chat panel is still open from the check above, so it takes a second press to leave the
    // table.
    player.pressBack();
    player.wait(300ms);
    player.pressBack();
    ASSERT_TRUE(player.waitUntil([this] { return !player.services().isAtTable(); }, 5s));
    // A line that comes for the table left builds no panel on the lobby.
    receive(CMD::ZJH_SUB_CHAT_BROAD_CMD, line);
    player.wait(100ms);
    EXPECT_FALSE(player.services().stage.runningScene().node().findIfAny("ChatLayer"));
}

// A JSON object yields a notice even when its fields are unusable, with empty values or an unknown
// sender; text that is no JSON object yields none. At most four values are kept, each of at most
// 40 UTF-16 units.
TEST(RedPacketNotice, ReadsItsSenderAndBoundsItsValues)
{
    const QString longNick(200, u'n');
    // The last character takes two UTF-16 units, making 41 in all. A cut at 40 would leave half of
    // it, so the expected value stops at the 39 letters.
    const QString pairs = QString(39, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString text;
        std::optional<RedPacketNotice> notice;
    };
    // A notice left at its defaults is what isSys 0 without usable values gives, so it differs
    // from std::nullopt.
    const Case cases[] = {
        {R"({"paras": ["Bob", 500], "isSys": 0})", RedPacketNotice{.values = {"Bob", "500"}}},
        {R"({"paras": [1200], "isSys": "1"})", RedPacketNotice{.sender = RedPacketNotice::Dealer, .values = {"1200"}}},
        {R"({"isSys": 1})", RedPacketNotice{.sender = RedPacketNotice::Dealer}},
        {R"({"paras": "Bob", "isSys": 0})", RedPacketNotice{}},
        {R"({"paras": [{"nick": "Bob"}, null, true], "isSys": 0})", RedPacketNotice{.values = {"", "", ""}}},
        {R"({"paras": [1, 2, 3, 4, 5, 6, 7], "isSys": 0})", RedPacketNotice{.values = {"1", "2", "3", "4"}}},
        {R"({"paras": [")" + longNick + R"("], "isSys": 0})", RedPacketNotice{.values = {QString(40, u'n')}}},
        // A character of two halves is not cut in two.
        {R"({"paras": [")" + pairs + R"("], "isSys": 0})", RedPacketNotice{.values = {QString(39, u'a')}}},
        {R"({"paras": [500], "isSys": 2})", RedPacketNotice{.sender = RedPacketNotice::Unknown}},
        {R"({"paras": [500], "isSys": -1})", RedPacketNotice{.sender = RedPacketNotice::Unknown}},
        {R"({"paras": [500]})", RedPacketNotice{.sender = RedPacketNotice::Unknown}},
        {R"([0, 500])", std::nullopt},
        {"500 chips for all", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, notice] : cases)
        EXPECT_EQ(RedPacketNotice::decode(text), notice) << qPrintable(text);
}

TEST_F(TableMessages, ARecordLineFitsItsWholeTextInItsBubbleAndTheRecordKeepsTheNewestLines)
{
    join();
    Node scene = player.services().stage.runningScene().node();
    EXPECT_FALSE(scene.findIfAny("ChatLayer")) << "built only once it is wanted";
    player.tap("Button_chat");
    player.wait(1s);
    auto* panel = dynamic_cast<ChatPanel*>(scene.find("ChatLayer").view());
    ASSERT_TRUE(panel);
    const auto lines = scene.find<CellList>("ListView_jilu");
    for (const auto& [text, oneLine] : {
             std::pair{"Hi there", true},
             // Words a little wider than half a line each take a line of their own.
             {"MMMMMMM MMMMMMM MMMMMMM MMMMMMM MMMMMMM", false},
             {"Wonderful ambitious sentences overflowing narrowly", false},
             {"ไพ่ใบนี้ ดีจริงๆ เลยนะ เพื่อนเอ๋ย สู้ๆ กันต่อไป อย่าเพิ่งยอมแพ้นะครับ", false},
         }) {
        SCOPED_TRACE(text);
        panel->addItemToJilu(others[0], text);
        // The list must follow its newest line, since a row exists only for a line in view.
        const Node row = lines.cellOf(lines.count() - 1);
        ASSERT_TRUE(row);
        const auto label = row.find<Label>("Label_text");
        // Words that wrap to more lines than the width on one line suggests are all shown.
        EXPECT_FALSE(label.get("truncated").toBool());
        EXPECT_EQ(label.text(), text);
        // Height is fixed for the single line only; for the wrapped texts it is enough that
        // nothing is truncated.
        if (oneLine) {
            EXPECT_EQ(row.get("bubbleSize").toSizeF().height(), 58);
        }
    }

    // The record keeps the newest lines, and only those in view have rows.
    for (int line = 1; line <= 205; ++line)
        panel->addItemToJilu(others[1], QString("line %1").arg(line));
    ASSERT_EQ(lines.count(), 200);
    EXPECT_LT(lines.cellsMade(), 20);
    EXPECT_EQ(lines.cellOf(199).find<Label>("Label_text").text(), "line 205");
    // The first line is out of view after so many additions and has no row to read until the list
    // is scrolled back.
    lines.scrollToStart();
    EXPECT_EQ(lines.cellOf(0).find<Label>("Label_text").text(), "line 6");
}

} // namespace
} // namespace quorvel
