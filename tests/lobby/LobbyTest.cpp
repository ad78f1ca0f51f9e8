/*
 * Drives the lobby by taps, back key and events against a test server, and checks both what the
 * screen shows and which packets reached the hall. Most tests begin with enterLobby, which signs a
 * guest in and lets the entry requests run for a second. A reply or a silence is scripted in the
 * hall before the step that asks for it; scripted later, it would miss that ask. The hall's record
 * of packets keeps growing until forgetReceived empties it, so counts include the entry unless a
 * test clears them. Looks and RoomLists repeat one course of steps for several parameters.
 */
#include "server/lobby/Lobby.h"
#include "core/Events.h"
#include "driver/Player.h"
#include "lobby/HallScene.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Guide.h"
#include "routes/Horn.h"
#include "routes/Profile.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "server/SignIn.h"
#include "services/BroadcastTexts.h"
#include "support/TestSends.h"
#include "wire/Common.pb.h"
#include "wire/YuleGameList.pb.h"
#include "wire/general.pb.h"
#include "wire/mail.pb.h"

namespace quorvel {
namespace {

using ::testing::Contains;

// Here `Lobby` alone is this fixture, while `server::Lobby` is the server's module. Journey also
// has a member named `server`, but before `::` C++ looks for namespaces and types only, so
// `server.module<server::Lobby>()` is clear.
struct Lobby : Journey {
    // The actions that the client asked for since the last look, in order.
    QStringList actionsSent()
    {
        QStringList actions;
        for (const Packet& packet : server.hall.received())
            actions.append(server::queryOf(packet).action());
        // This makes the next call start from here. It clears the hall's whole record, so anything
        // that lastEntry or a count by command needs must be read before.
        server.hall.forgetReceived();
        return actions;
    }

    // Game, subgame and level of the latest request to enter a room, in that order, or nothing
    // when none was sent.
    std::optional<std::array<int, 3>> lastEntry() const
    {
        const auto entries = server.hall.received(CMD::CLIENT_COMM_USER_LOGIN_ROOM);
        if (entries.empty())
            return std::nullopt;
        const auto room = entries.back().read<Common_pb::CommLoginRoom>();
        return std::array{room->gameid(), room->subgameid(), room->level()};
    }

    // A failed ASSERT in here ends only this helper, and the calling test goes on. The second at
    // the end lets the entry requests be sent and answered.
    void enterLobby()
    {
        player.signInAsGuest();
        ASSERT_TRUE(player.sees("HallScene"));
        player.wait(1s);
    }
};

TEST_F(Lobby, SendsItsEntryRequestsInOrderAndFormAndShowsTheRichest)
{
    enterLobby();
    // The action, and whether it travels in the envelope or bare.
    const std::vector<std::pair<QString, bool>> expected{{"rank.hall", false},
                                                         {"user.cfg", true},
                                                         {"mail.mailCnt", false},
                                                         {"act.getCnt", true},
                                                         {"task.haveReward", false},
                                                         {"user.signList", false},
                                                         {"mail.getChartFlist", true},
                                                         {"get_add_friend_req_list.app", true},
                                                         {"user.getFeedBack", true},
                                                         {"invitescore.getNewReward", true},
                                                         {"invitescore.getNodeStatus", true},
                                                         {"monthsign.checkAward", true}};
    std::vector<std::pair<QString, bool>> entry;
    // Requests outside the expected list are passed over, so a new one does not break the test.
    // One of the expected that is missing, doubled, out of order or in the wrong form still does.
    for (const Packet& packet : server.hall.received()) {
        const QString action = server::queryOf(packet).action();
        if (std::ranges::find(expected, action, &std::pair<QString, bool>::first) != expected.end())
            entry.emplace_back(action, server::isEnveloped(packet));
    }
    EXPECT_EQ(entry, expected);
    EXPECT_EQ(player.services().userInfo.lowerNum, 2000);
    EXPECT_FALSE(player.find("lvRankLite").children().empty());
    // Heads and places only: no nickname and no amount.
    EXPECT_THAT(player.textOf("lvRankLite").toStdString(), ::testing::MatchesRegex("[0-9 ]+"));
    EXPECT_FALSE(player.sees("pnlMore"));
    // A new account's welcome letters wait unread.
    EXPECT_TRUE(player.sees("btnMail/imgRed"));
}

TEST_F(Lobby, TheNewcomersRewardIsNotAskedForAgainWhileItsAnswerIsOwed)
{
    // Leaves the ask that the lobby makes on entry without an answer, so it is still owed during
    // the first visit below.
    server.hall.answerNext(CMD::CLIENT_INV_ACT_BIND_ID_REWARD, {});
    enterLobby();
    // Going into the invitation and out again gives the lobby a reason to refresh the reward.
    const auto visitTheInvitation = [this] {
        player.tap("btnMore");
        player.tap("btnInviteActive");
        player.wait(500ms);
        player.tap("InviteActiveLayer/btnClose");
        player.wait(500ms);
    };
    visitTheInvitation();
    // Still the one ask from the entry: the visit added none while that was open.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_INV_ACT_BIND_ID_REWARD).size(), 1u);
    // Once the unanswered ask is given up on, the next refresh asks again.
    player.wait(UiMgr::requestTimeOut);
    visitTheInvitation();
    // The entry's ask and one more. The record was never cleared, so the count runs over the whole
    // test.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_INV_ACT_BIND_ID_REWARD).size(), 2u);
}

TEST_F(Lobby, EnteredWithoutAConnectionTheLobbySaysSoAndNothingShows)
{
    enterLobby();
    Services& services = player.services();
    // The first entry was online. The connection goes down only now, and the record is emptied
    // after it, so whatever the hall receives below would come from the second entry.
    socketOf(services).ExitSocket();
    services.userInfo.isConnect = false;
    server.hall.forgetReceived();
    // Builds the lobby anew, so that it goes through its entry without a connection; what the
    // first one had loaded is gone from the screen.
    services.app.enterScene(routes::HallScene);
    player.wait(1s);
    ASSERT_TRUE(player.sees("HallScene"));
    // The activity count and the feedback record say so; the others go in silence.
    EXPECT_TRUE(player.reads(player.text("can_not_connect_to_the_net")));
    EXPECT_TRUE(server.hall.received().empty());
    EXPECT_EQ(player.find<ListView>("lvRankLite").count(), 0);
    EXPECT_FALSE(player.sees("pnlMore") || player.sees("btnMore/imgRed") || player.sees("btnMail/imgRed"));
}

// The two captions swap every four seconds, each sliding for two across the pill and out at its other side, four
// times over; a second later the pill goes. Halfway through a slide they stand within a beat's step of halfway.
TEST_F(Lobby, TheExchangeCarouselSwapsItsCaptionsFourTimesAndThenGoes)
{
    enterLobby();
    Services& services = player.services();
    // Set before the lobby is entered a second time, so that the new scene finds the icon switched
    // on when it is built.
    services.userInfo.exchangeIcon = 1;
    services.app.enterScene(routes::HallScene);
    player.wait();
    ASSERT_TRUE(player.sees("HallScene"));
    const Node hall = player.find("HallScene");
    const Node pill = hall.find("btnExchange/animBg");
    const Node panel = hall.find("btnExchange/pnlItemBg");
    const Node first = panel.find("img1");
    const Node second = panel.find("img2");
    const double width = panel.width();
    // Positions are the captions' centres. With a panel of 100 and a caption of 60, the middle is
    // 50, wholly out on the right is 100 + 30 = 130, and wholly out on the left is -30.
    const double firstOut = width + first.width() / 2;
    const double secondOut = width + second.width() / 2;
    // Checks both captions in one go. Resting places must fit to 0.01, while in mid-slide a whole
    // beat is allowed, since the last drawing may lie up to one step back.
    const auto expectPlaces = [&](double one, double other, double within, const std::string& when) {
        EXPECT_NEAR(first.position().x(), one, within) << when;
        EXPECT_NEAR(second.position().x(), other, within) << when;
    };
    // A slide crosses half its way in a second; the pill's captions are drawn every 50 ms.
    const double beat = (width + first.width()) / 2 / 2 / 20;
    ASSERT_TRUE(pill.isVisible());
    expectPlaces(width / 2, secondOut, 0.01, "at the start");
    // Each round takes eight seconds: the captions rest until 2, slide until 4, rest until 6 and
    // slide until 8. The looks at 1, 3, 4, 7 and 8 seconds hit the rests, the middles and the
    // ends.
    for (int cycle = 0; cycle < 4; ++cycle) {
        const std::string round = " in round " + std::to_string(cycle);
        player.wait(1s);
        // In the first round the second caption has not moved yet and waits on the right. From
        // then on it rests where the last slide took it, out on the left.
        expectPlaces(width / 2, cycle == 0 ? secondOut : -second.width() / 2, 0.01, "resting" + round);
        player.wait(2s);
        // Halfway between start and end: with the panel of 100 and captions of 60, the first is at
        // (50 - 30) / 2 = 10 and the second at (130 + 50) / 2 = 90.
        expectPlaces((width / 2 - first.width() / 2) / 2, (secondOut + width / 2) / 2, beat, "half out" + round);
        player.wait(1s);
        // The first slid out on the left, yet is expected on the right: once out of sight it
        // changes sides, so that it can come in from there again.
        expectPlaces(firstOut, width / 2, 0.01, "swapped" + round);
        player.wait(3s);
        expectPlaces((firstOut + width / 2) / 2, (width / 2 - second.width() / 2) / 2, beat, "half back" + round);
        player.wait(1s);
        expectPlaces(width / 2, -second.width() / 2, 0.01, "back" + round);
    }
    // Four rounds make 32 seconds, and the pill goes one second later. The split into 999 ms and 1
    // ms pins that moment to the millisecond.
    player.wait(999ms);
    EXPECT_TRUE(pill.isVisible());
    player.wait(1ms);
    EXPECT_FALSE(pill.isVisible());
}

// The parameter is handed to signInAsGuest and also becomes part of each picture's file name.
struct Looks : Journey, ::testing::WithParamInterface<const char*> {};

TEST_P(Looks, FitsEveryShapeOfScreen)
{
    player.signInAsGuest(GetParam());
    player.wait(2s);
    // Both marks under the head: the VIP title and the SVIP level.
    UserInfo& user = player.services().userInfo;
    // The fields are set straight on the client and then announced by events, as the marks in the
    // lobby are redrawn on those and not on the assignment.
    user.svipLv = 2;
    user.vip = {.level = 3, .valid = 1};
    player.services().events.dispatchEvent(Events::vipinfo, user.vip);
    player.services().events.dispatchEvent(Events::sviphead);
    player.wait(300ms);
    // Wide, wider and nearly square: 16:9, 2:1 and 4:3. One lobby goes through all three, so each
    // round has to close whatever it opened before the next resize.
    for (const QSize frame : {QSize(1280, 720), QSize(1440, 720), QSize(960, 720)}) {
        player.resizeWindow(frame);
        player.wait(100ms);
        const auto save = [&](const QString& what) {
            // The names tell language and size apart, for example "lobby-USA-1280x720"; otherwise
            // later rounds would write over earlier pictures.
            player.savePicture(QString("%1-%2-%3x%4").arg(what, GetParam()).arg(frame.width()).arg(frame.height()));
        };
        save("lobby");
        EXPECT_TRUE(player.canTap("btnPnlQuickStart") && player.canTap("headBg") && player.canTap("btnMore"));
        player.tap("btnMore");
        save("more");
        player.tap("pnlMoreMask");
        player.tap("btnOpenAll");
        player.wait(300ms);
        save("ranks");
        player.tap("pnlRankMask");
        player.wait(300ms);
        for (const char* button : {"btnClassic", "btnTexasPoker", "btnTeenPatti"}) {
            player.tap(button);
            player.wait(100ms);
            save(button);
            player.tap("btnBack");
        }
        player.tap("btnSpeaker");
        player.wait(100ms);
        save("horn-history");
        player.tap("SpeakRecordLayer/pnlMask");
        player.services().dialogs.showDialog(routes::LabaLayer);
        player.wait(100ms);
        save("horn");
        player.tap("LabaLayer/btnClose");
        // With no dialog open, the back key brings up the question whether to quit. A second press
        // closes it again and leaves the lobby ready for the next frame.
        player.pressBack();
        save("quit");
        player.pressBack();
    }
    // In English the classic levels show their pictures in place of the stakes; hold'em keeps its blinds.
    const bool english = QString(GetParam()) != "Thailand";
    // btnTexasPoker opens the classic levels in Panel_jd, and btnClassic opens the hold'em levels
    // in Panel_dzpk. The checks below rely on this pairing.
    player.tap("btnTexasPoker");
    player.wait(100ms);
    EXPECT_EQ(player.sees("Panel_jd/Button_room_1/iconType"), english);
    EXPECT_NE(player.sees("Panel_jd/Button_room_1/Label_stake"), english);
    player.tap("btnBack");
    player.tap("btnClassic");
    player.wait(100ms);
    EXPECT_TRUE(player.sees("Panel_dzpk/Button_room_1/Label_stake"));
    EXPECT_FALSE(player.sees("Panel_dzpk/Button_room_1/iconType"));
    player.tap("btnBack");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Looks, ::testing::Values("USA", "Thailand"));

// One way from the lobby into a game: the taps in their order and the room request that the last
// of them must send.
struct RoomChoice {
    // Used as the case's name, so it takes only letters, digits and underscores and must not occur
    // twice.
    const char* name;
    std::vector<const char*> taps;
    // Game, subgame and level, in the order that lastEntry gives them.
    std::array<int, 3> entry;
};

struct RoomLists : Lobby, ::testing::WithParamInterface<RoomChoice> {};

TEST_P(RoomLists, SendTheEntryRequestOfTheTappedStake)
{
    enterLobby();
    for (const char* path : GetParam().taps) {
        // A list's buttons appear only after the server's reply, so each path gets up to two
        // seconds to show. The ASSERT stops at the first one that does not and names it.
        ASSERT_TRUE(player.waitFor(path, 2s)) << path;
        player.tap(path);
        player.wait(100ms);
    }
    // lastEntry is empty when no room was asked for, and an empty optional equals no array, so a
    // tap without effect fails here too.
    EXPECT_EQ(lastEntry(), GetParam().entry);
}

// The second hold'em button must ask for level 2, and the variants differ in their subgame, 2 or
// 3, under the game 3001. Hundreds has no list in between: its lobby button sends the request
// itself.
INSTANTIATE_TEST_SUITE_P(
    EachGame, RoomLists,
    ::testing::Values(RoomChoice{"Holdem", {"btnClassic", "Panel_dzpk/Button_room_2"}, {5001, 1, 2}},
                      RoomChoice{"Classic", {"btnTexasPoker", "Panel_jd/Button_room_1"}, {3001, 1, 1}},
                      RoomChoice{"CardExchange", {"btnTeenPatti", "Button_bianzhong2"}, {3001, 2, 1}},
                      RoomChoice{"WildCard", {"btnTeenPatti", "Button_bianzhong3"}, {3001, 3, 1}},
                      RoomChoice{"Hundreds", {"btnVariantion"}, {4001, 1, 1}}),
    [](const auto& choice) { return std::string(choice.param.name); });

TEST_F(Lobby, TheStakeListShowsItsLevelsAndSeatsThePlayer)
{
    enterLobby();
    player.tap("btnTexasPoker");
    ASSERT_TRUE(player.waitFor("Panel_jd/Button_room_1", 2s));
    EXPECT_TRUE(player.sees("btnHelp"));
    EXPECT_TRUE(player.textOf("Panel_jd/Button_room_1").contains(player.text("select_root_enter_tips")));
    EXPECT_THAT(player.textOf("Panel_jd/Button_room_1/Label_num").toStdString(), ::testing::MatchesRegex("[0-9]+"));
    player.savePicture("select-classic");
    player.tap("Panel_jd/Button_room_1");
    // After the tap on one stake the others take no more taps, so a second room cannot be asked
    // for while the first is on its way.
    EXPECT_FALSE(player.canTap("Panel_jd/Button_room_2"));
}

// A room list waits for its levels as long as it is open: one that comes long after the asking is still shown.
TEST_F(Lobby, TheRoomListsShowTheirListHoweverLateItComes)
{
    enterLobby();
    general_pb::GeneralCfg levels;
    general_pb::Gcfg& level = *levels.add_gcfg();
    level.set_level(1);
    level.set_num(3);
    level.set_basechips(100);
    level.set_limitmin(1000);
    YuleGameList_pb::GeneralList games;
    YuleGameList_pb::Glist& game = *games.add_glist();
    // The ids decide which button the reply fills: subgame 2 of this game is the one behind
    // Button_bianzhong2, which the second case looks for.
    game.set_gameid(GameID::ZJH);
    game.set_subgameid(2);
    game.set_num(5);
    // The reply serves twice: its command tells the hall which ask to leave unanswered, and the
    // packet itself is sent later on.
    struct Late {
        const char* button;
        Packet reply;
        const char* shown;
    };
    for (const Late& late :
         {Late{"btnTexasPoker", Packet(CMD::SERVER_GENERAL_GET_CFG, levels), "Panel_jd/Button_room_1"},
          Late{"btnTeenPatti", Packet(CMD::SERVER_GENERAL_GET_LIST, games), "Panel_bz/Button_bianzhong2"}}) {
        server.hall.answerNext(late.reply.cmd(), {});
        player.tap(late.button);
        // Five seconds past the usual time-out, so the list would have been given up by then if it
        // were bound to that limit.
        player.wait(UiMgr::requestTimeOut + 5s);
        EXPECT_FALSE(player.sees(late.shown)) << late.button;
        server.hall.send(late.reply);
        EXPECT_TRUE(player.waitFor(late.shown, 2s)) << late.button;
        player.tap("btnBack");
    }
}

TEST_F(Lobby, TheVariantRulesSwitchBetweenTheirTabs)
{
    enterLobby();
    player.tap("btnTeenPatti");
    player.savePicture("variant-list");
    player.tap("btnHelp");
    // The two texts exclude each other, and the exchange rules come first. Each check looks at
    // both, so a tab that only adds its text without hiding the other fails.
    EXPECT_TRUE(player.sees("txtExchange") && !player.sees("txtJoker"));
    player.tap("tabJoker");
    EXPECT_TRUE(player.sees("txtJoker") && !player.sees("txtExchange"));
    player.savePicture("variant-rules");
    player.tap("HelpVRoomLayer/btnClose");
    player.tap("btnBack");
    EXPECT_FALSE(player.sees("select"));
}

TEST_F(Lobby, TheBackKeyClosesTheTopDialogElseAsksToQuit)
{
    enterLobby();
    player.tap("btnClassic");
    ASSERT_TRUE(player.sees("select"));
    player.pressBack();
    EXPECT_FALSE(player.sees("select"));
    EXPECT_FALSE(player.sees("TipsDialogS"));
    // With no dialog left, the key asks whether to quit; pressed at that question, it takes it
    // back. Only the confirming button, after a further press, ends the game.
    player.pressBack();
    EXPECT_TRUE(player.reads(player.text("whether_quit_the_game")));
    player.pressBack();
    EXPECT_FALSE(player.sees("TipsDialogS"));
    player.pressBack();
    player.tap("TipsDialogS/btn21");
    player.wait(100ms);
    EXPECT_TRUE(player.hasExited);
    // Quitting also tells the server: the sign-out has to reach the hall, not just close the
    // client.
    EXPECT_FALSE(server.hall.received(CMD::CLIENT_LOGINOUT).empty());
}

TEST_F(Lobby, LoggingOutForgetsTheSavedSignInAndShowsTheButtons)
{
    enterLobby();
    // Unasked, the server's word signs nobody out.
    server.hall.sendRaw(Packet(CMD::SERVER_LOGINOUT_SUCCESS).writeEnd()->repeated(3));
    player.wait(1s);
    ASSERT_TRUE(player.sees("HallScene"));
    // Raised by hand, so that finding it lowered after the sign-out shows that signing out resets
    // it.
    player.services().lobbyFlow.calendarOpened = true;
    // Now the client asks and waits for the very command that had no effect above. Being awaited
    // is what makes the difference.
    socketOf(player.services())
        .sendPacketAndDelayCall(rawSend(), Packet(CMD::CLIENT_LOGINOUT), CMD::SERVER_LOGINOUT_SUCCESS);
    player.wait(1s);
    EXPECT_TRUE(player.sees("LoginScene"));
    EXPECT_FALSE(player.services().gameData.getGameData<Json>("logininfo")["loginType"].isSet());
    EXPECT_FALSE(player.services().lobbyFlow.calendarOpened);
    player.wait(3s);
    EXPECT_TRUE(player.canTap("btnGuess"));
}

TEST_F(Lobby, TheMarqueeScrollsOneLineAtAHundredPointsASecondAndNamesItsSender)
{
    enterLobby();
    // The loudspeaker line needs a real account behind it, because a tap on the line opens the
    // profile of its sender.
    const server::Player& bot = *server.accounts.bots().front();
    // Name and text both carry markup characters. They must appear letter for letter, with nothing
    // turned bold or italic and the ampersand intact.
    server.hall.announce(loudspeakerText(bot.uid, "<b>" + bot.nick + "</b>", "hello & <i>all</i>"));
    server.hall.announce("Second line");
    player.wait(100ms);
    EXPECT_TRUE(player.reads("<b>" + bot.nick + "</b>:"));
    EXPECT_TRUE(player.reads("hello & <i>all</i>"));
    // One line at a time: the second waits until the first has left the marquee, which the 20
    // seconds below allow for.
    EXPECT_FALSE(player.reads("Second line"));
    player.tapAt(player.find("pnlTxt").boundsInScene().center() + Point(320, 0));
    EXPECT_THAT(player.opened, Contains(QString(routes::UserInfoOther.path)));
    player.wait(20s);
    EXPECT_TRUE(player.reads("Second line"));
}

TEST_F(Lobby, TheRankPanelSlidesInOverTheBlurredLobbyAndKeepsItsTab)
{
    enterLobby();
    player.tap("btnOpenAll");
    // Only 50 ms after the opening tap the panel is still on its way in. A tap beside it at that
    // moment must not close it, while the same tap on the resting panel further down does.
    player.wait(50ms);
    player.tap("pnlRankMask");
    player.wait(200ms);
    ASSERT_TRUE(player.sees("pnlRank"));
    EXPECT_FALSE(player.find("lvRank").children().empty());
    EXPECT_TRUE(player.sees("bgMyRank"));
    player.tap("pnlBtnRankWeek");
    player.savePicture("rank-panel");
    // Kept as the mark of the chosen tab: after closing and opening again, the list must read the
    // same.
    const QString weekly = player.textOf("lvRank");
    player.tap("pnlRankMask");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("pnlRank"));
    player.tap("btnOpenAll");
    player.wait(300ms);
    EXPECT_EQ(player.textOf("lvRank"), weekly);
}

TEST_F(Lobby, TheLoudspeakerSendsALiteralLineAndTheHistoryListsIt)
{
    enterLobby();
    player.services().dialogs.showDialog(routes::LabaLayer);
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("laba_remain", "5")));
    // Sent with an empty field first. That is refused with a notice, and the composer stays open
    // for the line typed next.
    player.tap("btnSend");
    EXPECT_TRUE(player.reads(player.text("cannot_be_empty")));
    // The characters &, =, % and + have a meaning of their own in a query string, so this line
    // arrives unchanged only if it is encoded on sending and decoded once on arrival.
    player.type("txtInput", "a&b=c%d+e");
    player.tap("btnSend");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("LabaLayer"));
    // The newest line stands at the front of the history, with the sender's name before the text.
    EXPECT_EQ(server.module<server::Lobby>().hornHistory().front().content,
              player.services().userInfo.nick + ": a&b=c%d+e");
    player.tap("btnSpeaker");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.services().userInfo.nick + ": a&b=c%d+e"));
    player.savePicture("horn-history");
}

TEST_F(Lobby, TheLoudspeakerHistoryMeasuresItsLinesWithoutLayingThemOut)
{
    enterLobby();
    const QString longLine = QString("A long line of the loudspeaker that wraps. ").repeated(6);
    std::vector<HornLine> lines;
    // Long and short lines take turns, so any two neighbouring cells show both heights.
    for (int line = 0; line < 400; ++line)
        lines.push_back({line % 2 == 0 ? longLine : QString("Short %1").arg(line), line + 1});
    player.services().dialogs.showDialog(routes::SpeakRecord, lines);
    player.wait(100ms);
    const auto list = player.find<CellList>("SpeakRecordLayer/lvRecord");
    // Only the cells in view are made, and nothing else sits in the list to measure the rest.
    const std::vector<Node> cells = list.cells();
    ASSERT_GE(cells.size(), 2u);
    // Fewer than 40 cells for 400 lines: the list makes them for what is in view and not for the
    // whole history.
    EXPECT_LT(list.cellsMade(), 40);
    // Whatever the list's content holds must be one of its cells. A hidden label kept there for
    // measuring would raise the number of children above it.
    EXPECT_EQ(list.content().children().size(), size_t(list.cellsMade()));
    for (const Node& part : list.children())
        EXPECT_NE(part.name(), "hornLine") << "a line laid out beside the cells, to measure";
    std::vector<double> heights;
    for (const Node& cell : cells) {
        const auto text = cell.find<Label>("hornLine");
        ASSERT_TRUE(text) << "a cell of the list holds its line";
        // Half a point is allowed for rounding; beyond that, a cell lower than its text would cut
        // the line off or let it run into the next.
        EXPECT_GE(cell.height() + 0.5, text.height()) << text.text().left(20).toStdString();
        heights.push_back(cell.height());
    }
    // A wrapped line must get more than twice the height of a short one. Equal cells for all would
    // fail here even if the text fitted.
    EXPECT_GT(*std::ranges::max_element(heights), 2 * *std::ranges::min_element(heights));
}

TEST_F(Lobby, TheLoudspeakerHistoryIsAsTallAsItsLinesUpToItsLimit)
{
    enterLobby();
    // Opens the history with the given number of equal lines and returns the size of its plate.
    // The dialogs are cleared first, so the plate found is the new one and not that of an earlier
    // call.
    const auto plateFor = [&](int lines) {
        player.services().dialogs.CleanupAllDialog();
        player.services().dialogs.showDialog(routes::SpeakRecord,
                                             std::vector<HornLine>(size_t(lines), {"A line of the loudspeaker", 7}));
        player.wait(100ms);
        return player.find("SpeakRecordLayer/bg").size();
    };
    const QSizeF few = plateFor(2), more = plateFor(5), many = plateFor(60);
    EXPECT_LT(few.height(), more.height());
    // Sixty lines would need far more room than the screen gives, so the plate stops between 500
    // and 560 and the list scrolls instead.
    EXPECT_LE(many.height(), 560);
    EXPECT_GT(many.height(), 500);
    EXPECT_TRUE(player.find<CellList>("SpeakRecordLayer/lvRecord").canScroll());
    EXPECT_TRUE(player.canTap("SpeakRecordLayer/btnClose"));
    // Called for the dialog it leaves open; the size is of no interest here. One line fits the
    // plate, so there is nothing to scroll.
    plateFor(1);
    EXPECT_FALSE(player.find<CellList>("SpeakRecordLayer/lvRecord").canScroll());
    player.savePicture("horn-history-one");
    player.tap("SpeakRecordLayer/btnClose");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("SpeakRecordLayer"));
}

TEST_F(Lobby, TheServerRefusesALoudspeakerLineInAnotherName)
{
    enterLobby();
    const size_t lines = server.module<server::Lobby>().hornHistory().size();
    // Any account but the player's own will do as the wrong name, and a bot's is at hand.
    const server::Player& bot = *server.accounts.bots().front();
    // Built by hand and sent past the composer, which writes the player's own name. That way it is
    // the server that has to notice the difference.
    socketOf(player.services())
        .sendPacketAndDelayCall(
            rawSend(),
            Packet::bare(CMD::CLIENT_LABA_GAME,
                         Query("user.broadcast").add("msg", loudspeakerText(bot.uid, bot.nick, "not mine"))));
    player.wait(100ms);
    // The history is as long as before, so the line was not taken.
    EXPECT_EQ(server.module<server::Lobby>().hornHistory().size(), lines);
}

TEST_F(Lobby, TheServerCountsALoudspeakerLineByCharacters)
{
    enterLobby();
    // Tells whether the server took the line, by whether the history grew. The line carries the
    // player's own id and name, so only its text can be the reason for a refusal.
    const auto send = [&](const QString& text) {
        const size_t lines = server.module<server::Lobby>().hornHistory().size();
        socketOf(player.services())
            .sendPacketAndDelayCall(
                rawSend(), Packet::bare(CMD::CLIENT_LABA_GAME,
                                        Query("user.broadcast")
                                            .add("msg", loudspeakerText(player.services().userInfo.uid,
                                                                        player.services().userInfo.nick, text))));
        player.wait(100ms);
        return server.module<server::Lobby>().hornHistory().size() > lines;
    };
    QString smiles;
    // A smile is one character but two UTF-16 units in a QString, so 200 of them have a size() of
    // 400. A server that counted units against its limit would refuse them.
    for (int i = 0; i < 200; ++i)
        smiles += QString::fromUtf8("😀");
    EXPECT_TRUE(send(smiles));
    // The 201st character is one too many, which puts the limit at exactly 200.
    EXPECT_FALSE(send(smiles + "!"));
}

TEST_F(Lobby, ANewPlayerIsLedFromTheGiftToThePointsNoticeAndTheCalendar)
{
    player.startAtLogin();
    player.tap("btnGuess");
    player.wait(1s);
    ASSERT_TRUE(player.sees("RegistReward"));
    player.savePicture("welcome-gift");
    // Taken before any claim, so the sum checked at the end also covers the failed first try.
    const Chips before = player.account().money();

    // The first claim is made with the connection gone. It must say so and leave the button
    // usable, or the newcomer could not fetch the gift at all.
    server.hall.setSilent(true);
    player.services().userInfo.isConnect = false;
    player.tap("bt_get");
    EXPECT_TRUE(player.reads(player.text("can_not_connect_to_the_net")));
    EXPECT_TRUE(player.canTap("bt_get"));
    player.services().userInfo.isConnect = true;
    server.hall.setSilent(false);

    player.tap("bt_get");
    EXPECT_FALSE(player.canTap("bt_get"));
    // Answered, it stays claimed: no second claim can go.
    player.wait(100ms);
    EXPECT_FALSE(player.canTap("bt_get"));
    // One claim in the whole test: the try without a connection did not get through, and the good
    // one went out a single time.
    EXPECT_EQ(server.hall.received(CMD::NOVICE_GET_REWARD).size(), 1u);
    player.wait(2500ms);
    EXPECT_FALSE(player.sees("RegistReward"));
    EXPECT_EQ(player.account().money(), before + 20'000);
    // The points notice comes only once the gift has left the screen.
    ASSERT_TRUE(player.waitFor("ExchangeGuide", 2s));
    player.wait(1s);
    EXPECT_TRUE(player.reads("3,000")) << "the points as the gift wrote them";
    player.savePicture("points-notice");
    // The notice leads on to the prizes, and their close to the calendar.
    player.tap("ExchangeGuide/pnlMask");
    player.wait(1s);
    EXPECT_FALSE(player.sees("ExchangeGuide"));
    ASSERT_TRUE(player.sees("exchange"));
    player.tap("exchange/btnClose");
    player.wait(100ms);
    EXPECT_THAT(player.opened, Contains(QString(routes::CalendarSignView.path)));
}

TEST_F(Lobby, TheFirstVisitOfTheDayOffersFirstAndTheCalendarFollowsTheOffer)
{
    // Changes the server's sign-in reply so that this counts as the first visit of the day. It has
    // to be in place before enterLobby, which signs in.
    server.module<server::SignIn>().replying.listen(&server,
                                                    [](server::Player&, QJsonObject& data) { data["first"] = 1; });
    const QJsonObject offer{{"desc", QJsonArray{"100K", "for", "$0.99"}}, {"gid", "g1"}};
    // Also scripted ahead, because the lobby asks for the offer during its entry.
    server.hall.answerNext(CMD::FIRST_PAY_AND_DAILY,
                           {server::jsonPacket(CMD::FIRST_PAY_AND_DAILY, {{"code", 200}, {"data", offer}})});
    enterLobby();
    const QStringList sent = actionsSent();
    EXPECT_TRUE(sent.contains("pay.quickPay"));
    // On such a visit the offer takes the calendar's place in the entry requests; otherwise both
    // dialogs would open together.
    EXPECT_FALSE(sent.contains("monthsign.checkAward"));
    EXPECT_THAT(player.opened, Contains(QString(routes::FirstPay.path)));
    // The mark of the first visit is used up by showing the offer, so the lobby does not offer
    // again for it.
    EXPECT_EQ(player.services().userInfo.first, 0);

    server.hall.answerNext(CMD::CLIENT_CAL_SIGN_HALL_DAILY,
                           {server::jsonPacket(CMD::CLIENT_CAL_SIGN_HALL_DAILY,
                                               {{"code", 200}, {"data", QJsonObject{{"haveAward", 1}}}})});
    // Not offered yet in this login.
    player.services().lobbyFlow.calendarOpened = false;
    // The calendar's turn comes with this event. With an award reported by the server it opens and
    // is then noted as shown in this login.
    player.services().events.dispatchEvent(Events::showCalendar);
    player.wait(100ms);
    EXPECT_THAT(player.opened, Contains(QString(routes::CalendarSignView.path)));
    EXPECT_TRUE(player.services().lobbyFlow.calendarOpened);
}

TEST_F(Lobby, OpensTheNewcomerListOnlyWithAListThatReads)
{
    enterLobby();
    // Replies and whether the list opens for them. Code 200 alone is not enough: in the last case
    // the data is an array where an object is needed, and nothing opens.
    const struct {
        const char* reply;
        bool opens;
    } cases[] = {
        {R"({"code": 200, "data": {"trainday": 3, "taskList": []}})", true},
        // Another refusal shows the list empty; "not a newcomer" shows none.
        {R"({"code": 500})", true},
        {R"({"code": 1001})", false},
        {R"({"code": 200, "data": [1, 2]})", false},
    };
    for (const auto& [reply, opens] : cases) {
        // The record of opened dialogs keeps growing, so without this the first case's opening
        // would count for the later ones too.
        player.opened.clear();
        server.hall.answerNext(CMD::NOVICE_GETLIST,
                               {server::jsonPacket(CMD::NOVICE_GETLIST, Json::parse(reply)->value().toObject())});
        // Makes the lobby ask for the list, and so must come after the reply has been scripted.
        player.services().lobby.noviceWanted.notify();
        player.wait(100ms);
        EXPECT_EQ(player.opened.contains(routes::NoviceLayer.path), opens) << reply;
    }
}

TEST_F(Lobby, RedPointsFollowTheirRepliesAndTheHallsEvents)
{
    // These replies are set before the entry, because the lobby asks for its red points on the way
    // in: two notices in the mail, something new in the feedback, and a failure for the tasks.
    mail_pb::mailCnt mail;
    mail.set_noticecnt(2);
    server.hall.answerNext(CMD::CLIENT_EMAIL_NEW, {Packet(CMD::CLIENT_EMAIL_NEW, mail)});
    server.hall.answerNext(
        CMD::FEEDBACK_RECORD,
        {server::jsonPacket(CMD::FEEDBACK_RECORD, {{"code", 200}, {"data", QJsonObject{{"new", 1}}}})});
    server.hall.answerNext(CMD::CLIENT_TASK_TIP, {Packet(CMD::CLIENT_TASK_TIP, {}, ContentType::Failure)});
    enterLobby();
    EXPECT_TRUE(player.sees("btnMail/imgRed"));
    EXPECT_EQ(player.services().userInfo.noticeCnt, 2);
    // A failed answer counts as nothing to show, so the task button stays without its point.
    EXPECT_FALSE(player.sees("btnTask/imgRed"));
    // The invite's answer came last, and with nothing new it closed the panel that the feedback had opened.
    EXPECT_FALSE(player.sees("pnlMore"));
    EXPECT_TRUE(player.sees("btnMore/imgRed"));
    player.tap("btnMore");
    // The point on btnMore stands for the buttons inside the panel; here it comes from the
    // feedback and not from the invitation.
    EXPECT_TRUE(player.sees("btnFeedback/imgRed") && !player.sees("btnInviteActive/imgRed"));
    player.savePicture("more-panel");

    EventMgr& events = player.services().events;
    // The feedback was the only reason for the point on btnMore, so taking it back clears that as
    // well and closes the panel.
    events.dispatchEvent(Events::feedbackRedPoint, false);
    EXPECT_FALSE(player.sees("pnlMore") || player.sees("btnMore/imgRed"));
    EXPECT_FALSE(player.sees("btnFriend/imgRed"));
    events.dispatchEvent(Events::FriendTips, TalkLine{.uid = 77, .content = "hi"});
    EXPECT_TRUE(player.sees("btnFriend/imgRed"));
    events.dispatchEvent(Events::exchange, true);
    EXPECT_TRUE(player.sees("btnExchange/imgRed"));
    events.dispatchEvent(Events::exchange, false);
    EXPECT_FALSE(player.sees("btnExchange/imgRed"));

    player.tap("btnFriend");
    EXPECT_THAT(player.opened, Contains(QString(routes::FriendView.path)));
    // Opening the friends does not clear the point by itself: the message that raised it has not
    // been read yet.
    EXPECT_TRUE(player.sees("btnFriend/imgRed"));
}

TEST_F(Lobby, WithoutAHornTheComposerStaysUnderAnOfferOfTheShop)
{
    enterLobby();
    // Taken away on the server's side of the account, so it is the server's answer to the sending
    // that brings up the offer.
    player.account().extras["horns"] = 0;
    player.services().dialogs.showDialog(routes::LabaLayer);
    player.type("txtInput", "anyone?");
    player.tap("btnSend");
    player.wait(100ms);
    EXPECT_TRUE(player.sees("TipsDialogS"));
    // The composer stays open beneath the offer, though its field has been emptied.
    EXPECT_TRUE(player.sees("LabaLayer"));
    EXPECT_TRUE(player.find<EditBox>("txtInput").text().isEmpty());
    player.savePicture("horn-none");
}

TEST_F(Lobby, AFacebookNewcomerGetsBothGiftsOneAfterTheOther)
{
    player.startAtLogin("Thailand");
    player.tap("btnFB");
    player.wait(1s);
    // Two gifts are due, but only one may be in sight; the second waits until the first has been
    // taken and has gone.
    ASSERT_EQ(player.allInSight("RegistReward").size(), 1u);
    const Chips before = player.account().money();
    player.tap("bt_get");
    player.wait(2600ms);
    ASSERT_TRUE(player.waitFor("RegistReward", 1s));
    // The title picture tells the second gift from the first, since both use the same dialog.
    EXPECT_EQ(player.find<Picture>("Image_title").picture(), "Hall/registReward/fb.png");
    // The points notice follows the last gift, so it must not show between the two.
    EXPECT_FALSE(player.sees("ExchangeGuide"));
    player.savePicture("welcome-gift-facebook-th");
    player.tap("bt_get");
    player.wait(2600ms);
    EXPECT_FALSE(player.sees("RegistReward"));
    EXPECT_TRUE(player.sees("ExchangeGuide"));
    // Both gifts together. A guest, who gets a single one, ends up with 20,000.
    EXPECT_EQ(player.account().money(), before + 25'000);
    player.wait(1s);
    player.savePicture("points-notice-th");

    // The gift is this login's: a later visit of the lobby in it shows none.
    player.services().app.enterScene(routes::HallScene);
    player.wait(1s);
    ASSERT_TRUE(player.sees("HallScene"));
    // Not even waiting its turn out of sight.
    EXPECT_FALSE(player.services().stage.runningScene().node().findIfAny("RegistReward"));
}

} // namespace
} // namespace quorvel
