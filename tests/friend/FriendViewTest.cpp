/*
 * Drives the friend dialog and its chat as a player would, with taps and typed text against the
 * test server, and checks the cards shown, the packets sent and the account's balance. The first
 * test calls the rules for pages, ids and bubbles directly. The others share a fixture that opens
 * the dialog from the lobby and collects the visible cards of a list. Where the moment of an
 * answer matters, the test holds it back with an empty script and sends it later. The last test
 * takes one tour for two districts and saves pictures on the way.
 */
#include "features/friend/FriendView.h"
#include "base/Utf8.h"
#include "driver/InLobby.h"
#include "features/friend/FriendTalkView.h"
#include "server/Friends.h"
#include "server/Request.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

TEST(FriendRules, PagesIdsAndBubbles)
{
    // 13 players make three pages; with none, the first page is asked for again.
    std::vector<int> pages{0};
    // At six players a page, 13 fill pages 0 and 1 and leave one player on page 2. The third step
    // therefore wraps to 0, and the fourth gives 1 again.
    for (int step = 0; step < 4; ++step)
        pages.push_back(FriendView::nextPage(pages.back(), 13));
    EXPECT_THAT(pages, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(FriendView::nextPage(0, 0), 0);

    // The second argument relaxes the length: seven digits fail without it and pass with it. It
    // does not let an empty text through.
    EXPECT_TRUE(FriendView::isUserId("12345678", false));
    EXPECT_FALSE(FriendView::isUserId("1234567", false));
    EXPECT_TRUE(FriendView::isUserId("1234567", true));
    EXPECT_FALSE(FriendView::isUserId("1234567a", false));
    EXPECT_FALSE(FriendView::isUserId("", true));

    // A width of 300 gains 20 and the height stays. A width of 1200 stops at 520, and the height
    // grows from 58 to 24 * 4 + 10 = 106.
    EXPECT_EQ(FriendTalkView::bubbleSize(300, 58), Size(320, 58));
    EXPECT_EQ(FriendTalkView::bubbleSize(1200, 58), Size(520, 24 * 4 + 10));
}

struct FriendsDialog : InLobby {
    // The wait lets the dialog open and its first requests run, so a test can look at the lists at
    // once.
    Weak<FriendView> open()
    {
        player.tap("btnFriend");
        player.wait(500ms);
        return services.dialogs.getDialog(routes::FriendView).as<FriendView>();
    }

    // A row holds up to three cards, and the hidden ones are unused places. The result runs row by
    // row, so index 0 is the first player shown. It holds the cards of this moment: call it again
    // after a list is refilled.
    std::vector<Node> cards(const char* list) const
    {
        std::vector<Node> shown;
        for (const Node& row : player.find<CellList>(list).cells()) {
            for (const char* name : {"card1", "card2", "card3"}) {
                if (const Node card = row.find(name); card.isVisible())
                    shown.push_back(card);
            }
        }
        return shown;
    }
};

TEST_F(FriendsDialog, OpensOnTheFriendListAndClearsTheWaitingRequestsAfterIt)
{
    open();
    const auto& received = server.hall.received();
    std::vector<Command> order;
    // Other packets go out as the dialog opens; only these two commands are kept, so the check
    // covers their order and that each went out once.
    for (const Packet& packet : received) {
        if (packet.cmd() == CMD::CLIENT_FRIEND_LIST || packet.cmd() == CMD::CLIENT_CLEAN_APPLICATION_LIST)
            order.push_back(packet.cmd());
    }
    EXPECT_THAT(order, ElementsAre(CMD::CLIENT_FRIEND_LIST, CMD::CLIENT_CLEAN_APPLICATION_LIST));
    EXPECT_TRUE(player.reads(player.text("Friend_tip_4")));
    // A tap on the open tab sends nothing.
    server.hall.forgetReceived();
    player.tap("imgBtnSwitchLeft");
    player.wait(300ms);
    EXPECT_TRUE(queries(CMD::CLIENT_FRIEND_LIST).isEmpty());
}

TEST_F(FriendsDialog, FindsAPlayerByIdAddsThemOnceAndChatsBothWays)
{
    services.userInfo.friendAddCost = 1000;
    open();
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    player.tap("Panel_mosheng");
    player.wait(300ms);
    // Stops here if the strangers' list is empty.
    ASSERT_FALSE(cards("ScrollView_haoyou").empty());
    EXPECT_EQ(queries(CMD::CLIENT_GETSTRANGER_MS).size(), 1);

    // A bot from the server's own accounts, so that the search, the fee and the later friendship
    // run through the test server without a script.
    const server::Player& bot = *server.accounts.bots().front();
    player.type("TextField_search", QString::number(bot.uid));
    player.pressKey(Qt::Key_Return);
    player.wait(300ms);
    const auto found = cards("ScrollView_haoyou");
    // The search result takes the place of the strangers shown before: one card, not one more.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].find<Label>("Text_name").text(), limitNickLength(bot.nick, FriendView::nickLength));

    // Read before the request, because the fee is checked as a difference on the server's account.
    const Chips before = player.account().money();
    player.tap(found[0].find("Button_talk"));
    player.wait(300ms);
    player.tap("TipsDialogS/btn21");
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLIENT_QUANZI_ADD_FRIEND_UI).size(), 1);
    EXPECT_EQ(player.account().money(), before - 1000);
    EXPECT_TRUE(player.reads(player.text("Friend_tip_10")));
    player.savePicture("friends-en-added");

    // The bot answers after a few seconds; then it is a friend, and the chat goes both ways.
    player.wait(8s);
    player.tap("imgBtnSwitchLeft");
    player.wait(300ms);
    const auto friends = cards("ScrollView_friend");
    ASSERT_EQ(friends.size(), 1u);
    player.savePicture("friends-en-list");
    player.tap(friends[0].find("Button_talk"));
    player.wait(300ms);
    ASSERT_TRUE(player.sees("FriendTalk"));
    player.type("TextField_send", "a&b=c สวัสดี");
    player.tap("Button_send");
    player.wait(300ms);
    EXPECT_TRUE(player.reads("a&b=c สวัสดี"));
    // Read from the server's store and not from the screen, which shows that &, = and the Thai
    // letters arrived unchanged.
    const auto lines = server::Friends::chatWith(player.account(), bot.uid);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().second, "a&b=c สวัสดี");
    // The friend's answer shows in the open chat.
    player.wait(8s);
    // lines was taken before the friend answered, so the open chat must now show at least one
    // bubble more.
    EXPECT_GE(player.find<CellList>("ListView_talk").count(), int(lines.size()) + 1);
    player.savePicture("friends-en-chat");
}

TEST_F(FriendsDialog, TheChatSendsWhatIsTypedAndShowsALineOnlyOnceTheServerTakesIt)
{
    // Not a friend yet, so the server refuses every line.
    const server::Player& stranger = *server.accounts.bots().front();
    const auto openWith = [&](const QString& nick) {
        // The chat is opened directly, as a stranger has no card in the friend list to tap.
        services.dialogs.showDialog(routes::FriendTalkView, {.uid = stranger.uid, .fid = {}, .nick = nick});
        player.wait(300ms);
    };
    openWith("abcdefgh");
    EXPECT_EQ(player.textOf("Text_name"), "abcdefgh");
    // Eight letters were shown whole; ten are cut to eight and three dots.
    openWith("abcdefghij");
    EXPECT_EQ(player.textOf("Text_name"), "abcdefgh...");
    // Both openings ask for the history, so only the last query is compared.
    EXPECT_THAT(queries(CMD::CLIENT_FRIEND_TALK_LIST).last(1),
                ElementsAre("act=mail.getChartList&touid=" + QString::number(stranger.uid)));

    player.tap("Button_send");
    // Nothing has been typed yet: the empty field gives a text on the screen and no request.
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("cannot_be_empty")));
    EXPECT_TRUE(queries(CMD::CLIENT_FRIEND_TALK).isEmpty());

    // Blanks are a line and go out; refused, they stay in the field and no bubble is added.
    player.type("TextField_send", "   ");
    player.tap("Button_send");
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLIENT_FRIEND_TALK).size(), 1);
    EXPECT_EQ(player.find<EditBox>("TextField_send").text(), "   ");
    EXPECT_EQ(player.find<CellList>("ListView_talk").count(), 0);
}

TEST_F(FriendsDialog, AnAnswerLeavesAloneTheCardOfAListFilledAnewMeanwhile)
{
    services.userInfo.friendAddCost = 0;
    const server::Player& bot = *server.accounts.bots().front();
    // The server module builds the record, so the scripted reply carries the same fields as a real
    // one.
    const QJsonObject record = server.module<server::Friends>().record(bot, player.account());
    const Packet recent =
        server::jsonPacket(CMD::CLIENT_GETSTRANGER, {{"status", 0}, {"count", 1}, {"req", QJsonArray{record}}});
    // Two equal answers are queued: one for opening the tab, one for the refill further down.
    server.hall.answerNext(CMD::CLIENT_GETSTRANGER, {recent});
    server.hall.answerNext(CMD::CLIENT_GETSTRANGER, {recent});
    open();
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    ASSERT_EQ(cards("ScrollView_haoyou").size(), 1u);

    // The answer is held back while the list is filled anew.
    server.hall.answerNext(CMD::CLIENT_QUANZI_ADD_FRIEND_UI, {});
    player.tap(cards("ScrollView_haoyou")[0].find("Button_talk"));
    player.wait(300ms);
    // An empty search asks for the recent players again, which builds the list anew while the
    // request is still pending.
    player.type("TextField_search", "");
    player.pressKey(Qt::Key_Return);
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLIENT_GETSTRANGER).size(), 2);
    server.hall.send(server::jsonPacket(CMD::CLIENT_QUANZI_ADD_FRIEND_UI, {{"status", 0}}));
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("Friend_tip_10")));
    // The new card shows the same player, yet its button stays usable: the late answer belonged to
    // a card of the old fill. The status text is shown all the same.
    EXPECT_TRUE(cards("ScrollView_haoyou")[0].find("Button_talk").isTouchEnabled());

    // With no fill between, the answer greys the card that asked.
    player.tap(cards("ScrollView_haoyou")[0].find("Button_talk"));
    player.wait(300ms);
    EXPECT_EQ(queries(CMD::CLIENT_QUANZI_ADD_FRIEND_UI).size(), 2);
    EXPECT_FALSE(cards("ScrollView_haoyou")[0].find("Button_talk").isTouchEnabled());
    EXPECT_EQ(cards("ScrollView_haoyou")[0].find<Picture>("Button_talk/imgIcon").picture(),
              "friendHall/iconAddFriendGray.png");

    // The status of an agreed request is told the same way.
    server.hall.send(server::jsonPacket(CMD::CLIENT_QUANZI_ADD_FRIEND_TONGYI, {{"status", 2}}));
    player.wait(300ms);
    EXPECT_TRUE(player.reads(player.text("Friend_tip_8")));
}

// Runs the dialog once for each district, which the base fixture gets through the override.
struct Pictures : FriendsDialog, ::testing::WithParamInterface<const char*> {
    QString district() const override { return GetParam(); }
};

TEST_P(Pictures, OfTheThreeListsTheSearchAndAChat)
{
    // The parameter is a const char*, so one side has to be a QString; otherwise == would compare
    // pointers.
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    services.userInfo.friendAddCost = 0;
    open();
    player.tap("imgBtnSwitchRight");
    player.wait(300ms);
    player.savePicture("friends-" + tag + "-recent");
    player.tap("Panel_mosheng");
    player.wait(300ms);
    player.savePicture("friends-" + tag + "-recommended");

    const server::Player& bot = *server.accounts.bots().front();
    player.type("TextField_search", QString::number(bot.uid));
    player.pressKey(Qt::Key_Return);
    player.wait(300ms);
    // at(0) throws if the search found nobody, where [0] would read past the end.
    player.tap(cards("ScrollView_haoyou").at(0).find("Button_talk"));
    player.wait(300ms);
    player.savePicture("friends-" + tag + "-search");
    // Gives the bot time to accept, so that the record taken next is that of a friend.
    player.wait(8s);

    // Beside the bot, a friend at each kind of place: at a Hundreds table, at a classic table, and away for days.
    QJsonObject friendOf = server.module<server::Friends>().record(bot, player.account());
    // where is taken by value: each call fills in the common fields on its own copy.
    const auto other = [](int uid, const QString& nick, QJsonObject where) {
        where["uid"] = uid;
        where["nick"] = nick;
        where["fid"] = "";
        return where;
    };
    const QJsonArray users{
        friendOf, other(20000001, "Somchai Jaidee", {{"state", 2}, {"tid", 7}, {"gameid", 4001}}),
        other(20000002, "มาลี", {{"state", 2}, {"tid", 8}, {"gameid", 3001}, {"subgameid", 1}, {"level", 4}}),
        other(20000003, "Anong", {{"state", 0}, {"login", "d_3"}})};
    // Replaces the server's own list, since a test account has no friends at such places.
    server.hall.answerNext(
        CMD::CLIENT_FRIEND_LIST,
        {server::jsonPacket(CMD::CLIENT_FRIEND_LIST, {{"status", 0}, {"total", 4}, {"user", users}})});
    player.tap("imgBtnSwitchLeft");
    player.wait(300ms);
    const auto friends = cards("ScrollView_friend");
    ASSERT_EQ(friends.size(), 4u);
    EXPECT_TRUE(friends[1].find<Button>("Button_genzhong").isTouchEnabled());
    // The game decides the text about the place: 4001 gives Friend_Point_5, while 3001 below gives
    // Friend_Point_6.
    EXPECT_EQ(friends[1].find<Label>("Text_des").text(), player.text("Friend_Point_5"));
    EXPECT_EQ(friends[2].find<Label>("Text_des").text(), player.text("Friend_Point_6"));
    EXPECT_TRUE(friends[3].find("Image_icon_grey").isVisible());
    // A friend who is offline has no table to follow to, so the card is grey and its button is
    // off.
    EXPECT_FALSE(friends[3].find<Button>("Button_genzhong").isTouchEnabled());
    player.savePicture("friends-" + tag + "-list");

    // Card 0 is the bot, whose friendship the server itself holds, so it takes the line and can
    // answer within the wait.
    player.tap(friends[0].find("Button_talk"));
    player.wait(300ms);
    player.type("TextField_send", tag == "th" ? "สวัสดีครับ เล่นด้วยกันไหม" : "Hello! Shall we play a round?");
    player.tap("Button_send");
    player.wait(8s);
    player.savePicture("friends-" + tag + "-chat");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
