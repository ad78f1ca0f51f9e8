/*
 * Drives dialogs, toasts, the waiting overlay and touch helpers through a simulated player, and
 * checks what is on the screen and which callbacks ran. The fixture opens an empty scene and keeps
 * one log; callbacks append a word to it, so a test can read both which of them ran and in what
 * order. Time is moved on by wait, which lets a test stand one millisecond before a deadline and
 * then right on it. Y grows upwards, so the bottom() of a QRectF is the edge that is higher on the
 * screen.
 */
#include "driver/Player.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "routes/Vip.h"
#include "stage/Scrolling.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using WinType = TipsData::WinType;

struct DialogTest : Journey {
    DialogTest() { player.openEmptyScene(); }

    // The callback writes to the fixture's log, so it must not outlive the test that made it.
    Callback note(const QString& what)
    {
        return [this, what] { log.append(what); };
    }

    // The record is taken by value and its three callbacks are overwritten, so a test that wants
    // callbacks of its own calls showDialog directly.
    Weak<Dialog> showTips(TipsData data)
    {
        data.cbOk = [this](auto) { log.append("ok"); };
        data.cbCancel = note("cancel");
        data.cbClose = note("close");
        return dialogs.showDialog(routes::TipsDialogS, data);
    }

    // Opens the dialog, taps one of its controls, and tells which callbacks ran.
    QString answer(const TipsData& data, const QString& control)
    {
        showTips(data);
        player.tap(control);
        // Taking the log empties it for the next call. The result joins the words with commas and
        // adds " open" if the dialog is still on the screen: "ok open" means that cbOk ran and the
        // dialog stayed, and an empty string that it closed without a callback.
        return std::exchange(log, {}).join(u',') + (player.sees("TipsDialogS") ? " open" : "");
    }

    QStringList log;
    DialogManager& dialogs = player.services().dialogs;
    UiMgr& ui = player.services().ui;
};

TEST_F(DialogTest, AClosedDialogIsReusedEvenOnAnotherSceneAndAShownOneIsReplaced)
{
    struct Menu : Dialog {
        explicit Menu(UiServices& services) : Dialog(services, "DesignArea") {}
    };
    constexpr Route<> menu{"test.Menu"};
    dialogs.bind<Menu>(menu, player.services());
    const Weak<Dialog> first = dialogs.showDialog(menu);
    dialogs.closeDialog(menu);
    EXPECT_FALSE(dialogs.HaveDialogShow());
    // The handles are compared, so equality means that the very same object came back, not a new
    // one of the same type.
    EXPECT_EQ(dialogs.showDialog(menu), first);
    player.openEmptyScene();
    player.wait();
    EXPECT_EQ(dialogs.showDialog(menu), first);
    EXPECT_TRUE(first->isShown());

    const Weak<Dialog> second = dialogs.showDialog(menu);
    // Showing a path that is already up destroys the old dialog: its handle goes empty and the
    // count stays at one.
    EXPECT_FALSE(first);
    EXPECT_EQ(second->zOrder(), 1000);
    EXPECT_EQ(dialogs.getDialogCount(), 1);
}

TEST_F(DialogTest, ABoundPathOpensByItselfWithAnEmptyRecordAndAnUnboundOneNot)
{
    struct Counter : Dialog {
        explicit Counter(UiServices& services) : Dialog(services, "DesignArea") {}
        void onShow(const std::optional<int>& count) { shown = count; }
        // Starts with a number so that the empty value below proves that onShow ran; a field that
        // began empty would pass without it.
        std::optional<int> shown = 7;
    };
    constexpr Route<std::optional<int>> counter{"test.Counter"};
    dialogs.bind<Counter>(counter, player.services());
    const auto opened = dialogs.showEmpty(QString(counter.path));
    ASSERT_TRUE(opened);
    // The cast holds because this path was bound to Counter above.
    EXPECT_EQ(static_cast<Counter&>(*opened).shown, std::nullopt);
    EXPECT_FALSE(dialogs.showEmpty(QString("test.Nowhere")));
}

// Handed to the pages through bind. It holds references, so the services and the log must outlive
// the pages made from it.
struct Leaving {
    UiServices& services;
    QStringList& log;
};

// Goes whenever it leaves the screen, and says so.
template <const char* pageName>
struct LeavingPage : Dialog {
    explicit LeavingPage(Leaving& leaving) : Dialog(leaving.services, "DesignArea"), m_log(leaving.log) {}
    bool isKeptWhenClosed() const override { return false; }
    void clear() override { m_log.append(QString(pageName) + " cleared"); }

    QStringList& m_log;
};
// A template argument of pointer type needs an object with static storage, so the names stand
// outside the test. They make the two pages separate types, each with its own word in the log.
constexpr char parentName[] = "parent";
constexpr char childName[] = "child";

TEST_F(DialogTest, ADialogThatGoesWhenClosedTakesItsSubDialogsAndEndsItsOpening)
{
    constexpr Route<> parent{"test.Parent"};
    constexpr Route<> child{"test.Child"};
    Leaving leaving{player.services(), log};
    dialogs.bind<LeavingPage<parentName>>(parent, leaving);
    dialogs.bind<LeavingPage<childName>>(child, leaving);

    const Weak<Dialog> shown = dialogs.showDialog(parent);
    int heard = 0;
    // The listener is tied to this opening of the dialog. Once the dialog has closed, the resize
    // below must leave the count at zero.
    player.services().stage.resized.listen(shown->opening(), [&heard] { ++heard; });
    dialogs.showSubDialog(shown.node(), child);
    // Closing the parent is enough to take the child with it, and the parent is cleared first.
    dialogs.closeDialog(parent);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialogs.isDialogExist(child));
    EXPECT_THAT(log, ElementsAre("parent cleared", "child cleared"));
    player.resizeWindow(QSize(1440, 720));
    EXPECT_EQ(heard, 0);
}

// Opens the next of a row in its place whenever it goes, as the popups of a claim do.
struct RowPage : Dialog {
    static constexpr Route<> route{"test.Row"};
    explicit RowPage(Leaving& leaving) : Dialog(leaving.services, "DesignArea"), m_leaving(leaving) {}
    bool isKeptWhenClosed() const override { return false; }
    // Asks for a successor on its own path while the page is being closed. A plain loop that
    // closes dialogs until none is left would never end with this page.
    void clear() override
    {
        m_leaving.log.append("row cleared");
        m_leaving.services.dialogs.showDialog(route);
    }

    Leaving& m_leaving;
};

TEST_F(DialogTest, ClosingEveryDialogLeavesNoneThatOneOpenedInItsPlaceAndKeepsTheKeptOnes)
{
    Leaving leaving{player.services(), log};
    dialogs.bind<RowPage>(RowPage::route, leaving);
    // This dialog is kept when closed, which is why it is still the top one below although none is
    // shown.
    const Weak<Dialog> kept = showTips({});
    dialogs.showDialog(RowPage::route);
    dialogs.CloseAllDialog();
    EXPECT_FALSE(dialogs.HaveDialogShow());
    EXPECT_FALSE(dialogs.isDialogExist(RowPage::route));
    EXPECT_EQ(dialogs.getTopDialog(), kept);
    // A single entry: the successor is not cleared in its turn.
    EXPECT_THAT(log, ElementsAre("row cleared"));
}

TEST_F(DialogTest, AMessageLeftOnAnOldSceneDoesNotShowThroughTheNext)
{
    // The old message has two buttons and the new one names none, so a leftover button label would
    // break the exact list of texts just as the old words would.
    showTips({.labTxt = "old", .btnList = TipsData::twoButtons()});
    player.openEmptyScene();
    showTips({.labTxt = "new"});
    EXPECT_THAT(player.texts(), ElementsAre(player.text("title_notice"), "new"));
}

TEST_F(DialogTest, TheBackKeyTakesTheDialogCreatedLastEvenWhenClosed)
{
    const Weak<Dialog> shown = showTips({});
    // The long dialog is created after the short one and closed at once, yet the first back key is
    // spent on it. The second takes the short one, and the third finds nothing.
    dialogs.closeDialog(dialogs.showDialog(routes::TipsDialogL));
    EXPECT_TRUE(dialogs.passBackKey());
    EXPECT_EQ(dialogs.getTopDialog(), shown);
    EXPECT_TRUE(dialogs.passBackKey());
    EXPECT_FALSE(dialogs.passBackKey());
    // The back key removes dialogs without running the callbacks that showTips set.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(dialogs.showDialog(Route<>{"no.such.Dialog"}));
    EXPECT_EQ(dialogs.getDialogCount(), 0);
}

TEST_F(DialogTest, ADialogThatACallbackOpensOnTheSamePathSurvivesTheFirstOnesClearing)
{
    // The callback shows another dialog on the same path before the first one's closing is over.
    // The clearing must take away its own dialog and not whatever the path names by then.
    dialogs.showDialog(routes::TipsDialogS,
                       {.btnList = TipsData::oneButton(), .cbOk = [this](auto) { showTips({.labTxt = "second"}); }});
    player.tap("btn1");
    EXPECT_TRUE(player.reads("second"));
    EXPECT_TRUE(dialogs.isDialogExist(routes::TipsDialogS));
}

TEST_F(DialogTest, TheQueueShowsOneAtATimeAndEndsOnlyWhenEmpty)
{
    QueueMgr& queue = player.services().queue;
    const Node scene = player.stage.runningScene().node();
    const std::array nodes{scene.add<Node>(), scene.add<Node>(), scene.add<Node>()};
    for (int index = 0; const Node& node : nodes)
        queue.addToDialogMgr(node, ++index);
    queue.endCallback(scene, note("end"));
    // The first node goes while its id, 1, is still queued. The queue must pass over it and show
    // the second.
    nodes[0].remove();
    queue.dealDiaLog();
    EXPECT_TRUE(nodes[1].isVisible());
    EXPECT_FALSE(nodes[2].isVisible());
    queue.removeDialog(2);
    EXPECT_TRUE(nodes[2].isVisible());
    queue.removeDialog(3);
    // Ids 2 and 3 are done, but 1 is still in the queue although its node is gone, so the end has
    // not come.
    EXPECT_THAT(log, IsEmpty());
    queue.removeDialog(1);
    // An id that was not queued still reports the end when the queue is empty, hence the second
    // entry.
    queue.removeDialog(9);
    EXPECT_THAT(log, ElementsAre("end", "end"));
}

TEST_F(DialogTest, EachControlRunsTheCallbackOfItsRole)
{
    const TipsData question{.labTxt = "Sure?", .btnList = TipsData::twoButtons()};
    // Each row is a record, the control to tap and the expected result of answer(). The mask acts
    // like the closing button on a question and like the refusal on bankruptOver; on stopServer it
    // reports a close but leaves the dialog up. The last two rows expect no callback, and the
    // checks after the loop look for the views opened instead.
    const std::tuple<TipsData, QString, QString> cases[] = {
        {question, "btn21", "ok"},
        {question, "btn22", "cancel"},
        {question, "btnClose", "close"},
        {question, "pnlMask", "close"},
        {{.btnList = TipsData::oneButton(), .isOkKeepOpen = true}, "btn1", "ok open"},
        {{.winType = WinType::bankruptOver}, "pnlMask", "cancel"},
        {{.winType = WinType::pay}, "btn22", "cancel"},
        {{.winType = WinType::stopServer}, "pnlMask", "close open"},
        {{.winType = WinType::stopServer}, "btn1", "ok"},
        {{.winType = WinType::jumpShop}, "btn21", ""},
        {{.winType = WinType::exchangePointLimit}, "btn22", ""},
    };
    for (const auto& [data, control, expected] : cases)
        EXPECT_EQ(answer(data, control), expected) << qPrintable(control) << " of type " << int(data.winType);
    EXPECT_TRUE(player.opened.contains(routes::ShopView.path));
    EXPECT_TRUE(player.opened.contains(routes::SVipView.path));
    // Eleven rows tap a control, and three of those taps land on the mask, which makes no click:
    // 11 - 3 = 8.
    EXPECT_EQ(player.device.speaker.effects.count("sound_hall_click"), 8);
}

TEST_F(DialogTest, AShortLineOfEitherKindStandsInTheMiddle)
{
    showTips({.labTxt = "Sure?"});
    // The design is 1280 wide, so its middle is at 640.
    EXPECT_NEAR(player.find("labTxt").boundsInScene().center().x(), 640, 1);
    dialogs.CleanupAllDialog();
    showTips({.htmlRichTxt = "<text name=word>Sure?</text>"});
    EXPECT_NEAR(player.find("word").boundsInScene().center().x(), 640, 1);
}

// The platform is given when the player is built, so this test makes its own clock, server and
// player in place of the fixture. The player is built from the other two and declared after them,
// so it is also destroyed before them.
TEST(DialogOnIosTest, OffersOnlyTheStoreAndNoWayOutOfMaintenance)
{
    ManualClock clock;
    server::Server server(clock);
    Player player(clock, server, {.platform = Platform::Ios});
    player.openEmptyScene();
    bool bought = false;
    // On this platform the first button of the pay dialog answers through cbCancel, so that is the
    // callback the test listens to.
    player.services().dialogs.showDialog(routes::TipsDialogS,
                                         {.winType = WinType::pay, .cbCancel = [&] { bought = true; }});
    EXPECT_EQ(player.textOf("btn1"), "Apple Pay");
    player.tap("btn1");
    EXPECT_TRUE(bought);

    player.services().dialogs.showDialog(routes::TipsDialogS, {.winType = WinType::stopServer});
    // The fixture's player can answer this type with btn1, as the table of controls above shows;
    // here both it and the closing button must be absent.
    EXPECT_FALSE(player.sees("btn1") || player.sees("btnClose"));
}

TEST_F(DialogTest, ATableQuestionRunsTheYesOfTheTableThatAskedAndOnlyThat)
{
    const TipsData question{.winType = WinType::tipsZJH, .tag = TipsData::TableTag::changeTable};
    EXPECT_EQ(answer(question, "btn21"), "ok");
    // The second button closes the dialog in silence: neither cbCancel nor cbClose runs, or its
    // word would be in the result.
    EXPECT_EQ(answer(question, "btn22"), "");
}

TEST_F(DialogTest, EveryWindowTypeFitsInBothLanguages)
{
    for (const auto& [district, language] : {std::pair{"USA", "en"}, {"Thailand", "th"}}) {
        player.openEmptyScene(district);
        const QString words = player.text("leave_the_room_tips");
        using Exchange = TipsData::ExchangeType;
        const std::pair<QString, TipsData> types[] = {
            {"question", {.labTxt = words, .titleStr = player.text("txt_confirm"), .btnList = TipsData::twoButtons()}},
            {"rich", {.htmlRichTxt = words + "<br/>" + words, .btnList = TipsData::oneButton()}},
            {"mail", {.winType = WinType::emailReward, .labTxt = words, .itemicon = "gift.png"}},
            {"exchange",
             {.winType = WinType::exchange,
              .itemicon = "gift.png",
              .excName = "50K",
              .excInfo = words,
              .excScore = 12000}},
            {"more", {.winType = WinType::exchangeTisp, .exchangeType = Exchange::more}},
            {"success",
             {.winType = WinType::exchangeTisp, .exchangeType = Exchange::success, .des = player.text("txt_receive")}},
            {"limit", {.winType = WinType::exchangePointLimit, .num = 1234567}},
            {"pay", {.winType = WinType::pay, .labTxt = words}},
            {"bankrupt", {.winType = WinType::bankruptOver}},
            {"stop", {.winType = WinType::stopServer, .labTxt = words, .labTime = "03-14 12:00 - 03-14 14:00"}},
        };
        // Also on screens wider and narrower than the design.
        for (const QSize frame : {QSize(1280, 720), QSize(1440, 720), QSize(960, 720)}) {
            player.resizeWindow(frame);
            // The design width gets no suffix; the others carry theirs, as in tips-pay-en-960.
            const QString shape = frame.width() == 1280 ? QString() : u'-' + QString::number(frame.width());
            for (const auto& [name, data] : types) {
                // The dialog of the round before may still be up; it is replaced, so the lookup
                // below meets the new one.
                showTips(data);
                // Every one is headed, by its own title or as a notice.
                const Node frame = player.find("TipsDialogS/frame");
                EXPECT_FALSE(frame.get("title").toString().isEmpty() && frame.get("titlePicture").toString().isEmpty())
                    << qPrintable(name);
                player.savePicture("tips-" + name + u'-' + language + shape);
            }
        }
        player.resizeWindow({1280, 720});
    }
}

TEST_F(DialogTest, TheLongDialogStacksItsItemsInReadingOrder)
{
    const Label first = Label::make(player.stage, "First");
    // Sixty sentences are more than the list can show at once, which is what makes it scroll
    // below.
    const Label second = Label::make(player.stage, QString("The terms go on and on. ").repeated(60));
    second.setAnchor(anchor::left);
    dialogs.showDialog(routes::TipsDialogL,
                       {.titleStr = "Terms", .lvItemList = {first, second}, .cbCancel = note("cancel")});
    // With y growing upwards, top() is the lower edge on the screen. The lower edge of the first
    // item meets the upper edge of the second, so the first stands right above it with no gap.
    EXPECT_NEAR(first.boundsInScene().top(), second.boundsInScene().bottom(), 0.01);
    const auto list = player.find<ListView>("lvContent");
    EXPECT_TRUE(list.canScroll());
    // A full line stops short of the scroll bar at the list's right edge.
    EXPECT_LT(second.boundsInScene().right(), list.boundsInScene().right() - 12);
    ui.showToast("A toast stands above every dialog", UiMgr::top);
    // Held without a time limit so that it is in the picture. It is let go with releaseAtOnce,
    // since release would leave it up for another 200 ms and the tap below would not reach the
    // mask.
    OverlayHold entering = ui.holdOverlay({}, std::nullopt, UiMgr::dimmed);
    player.wait(200ms);
    player.savePicture("tips-long");
    entering.releaseAtOnce();
    player.tap("pnlMask");
    EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(DialogTest, TheLongDialogFitsAShortTextAndKeepsItsTop)
{
    // Returns the frame once the dialog has had 100 ms to settle. The rectangle is a plain value,
    // so it can still be compared after its dialog has gone.
    const auto show = [&](const QString& words) {
        const Label text = Label::make(player.stage, words);
        text.setAnchor(anchor::left);
        dialogs.showDialog(routes::TipsDialogL, {.titleStr = "Rules", .lvItemList = {text}});
        player.wait(100ms);
        return player.find("TipsDialogL/frame").boundsInScene();
    };
    const QRectF full = show(QString("The rules go on and on. ").repeated(60));
    dialogs.CleanupAllDialog();
    const QRectF fitted = show("One short line.");
    EXPECT_LT(fitted.height(), full.height() * 0.6);
    // Y up: the frame gives up its foot and keeps its top and its title.
    EXPECT_NEAR(fitted.bottom(), full.bottom(), 0.5);
    player.savePicture("tips-long-short");
}

TEST_F(DialogTest, ANewToastReplacesTheOldAndLivesItsOwnTime)
{
    ui.showToast("first");
    player.wait(1s);
    // Replaces the first toast a second into its life. A timer left over from the first could end
    // this one too soon.
    ui.showToast("second", UiMgr::top);
    EXPECT_THAT(player.texts(), ElementsAre("second"));
    // 681 is 720 - 39: the middle of a toast 78 high whose upper edge touches the top of the
    // screen.
    EXPECT_EQ(player.find("Toast").position(), Point(640, 681));
    // Counted from the showing of the second toast: still there after 2099 ms, gone after 2100.
    player.wait(2099ms);
    EXPECT_TRUE(player.sees("Toast"));
    player.wait(1ms);
    EXPECT_FALSE(player.sees("Toast"));
}

TEST_F(DialogTest, AToastGivesWayToTheControlsItTellsOf)
{
    // Y up, bottom-left corners: a plate of the given height across the middle of the screen.
    const auto plate = [&](double bottom, double height) {
        const Node node = ui.NodeWith9SpriteBG(Size(600, height), Point(340, bottom), "common/datingguangbo.png");
        player.stage.runningScene().node().addChild(node);
        return node;
    };
    const Node hidden = plate(300, 120);
    hidden.hide();
    // A dialog that opens grows from a small size: it counts at its own.
    const Node growing = plate(290, 120);
    growing.setScale(0.25);
    // With a half-height of 39 and a gap of 4, a toast above a control has its middle 43 over the
    // upper edge. The pair of plates spans 290 to 410 and 414 to 504, which leaves no room between
    // them. Going above would need 504 + 43 = 547, 187 from the middle at 360; going below needs
    // 290 - 43 = 247, 113 away, so below wins.
    const struct {
        const char* what;
        UiMgr::ToastPlace place;
        std::vector<Node> about;
        double height;
    } cases[] = {
        {"nothing to give way to", UiMgr::centre, {}, 360},
        {"a hidden control", UiMgr::centre, {hidden}, 360},
        {"a control beside the place", UiMgr::centre, {plate(500, 60)}, 360},
        // The nearer side wins: above ends 90 from the middle, below 110.
        {"a control across the middle", UiMgr::centre, {plate(290, 120)}, 410 + 4 + 39},
        {"a control that grows in", UiMgr::centre, {growing}, 410 + 4 + 39},
        {"two controls, one above the other", UiMgr::centre, {plate(290, 120), plate(414, 90)}, 290 - 4 - 39},
        {"a title under the top place", UiMgr::top, {plate(640, 60)}, 640 - 4 - 39},
        {"a screen without room", UiMgr::centre, {plate(0, 720)}, 360},
    };
    // Building the table has already put its plates on the scene, the one of full height included.
    // That the first row still gets 360 shows that a toast gives way to the nodes handed to it and
    // not to whatever else lies there.
    for (const auto& each : cases) {
        ui.showToast(each.what, each.place, each.about);
        EXPECT_EQ(player.find("Toast").position(), Point(640, each.height)) << each.what;
        for (const Node& node : each.about)
            node.remove();
    }
}

TEST_F(DialogTest, AToastOverDialogsLeavesTheirTitlesAndButtonsClear)
{
    // Names the controls whose boxes the toast overlaps, so that a failing check tells which ones
    // are covered.
    const auto covered = [&](const std::vector<QString>& controls) {
        const QRectF bubble = player.find("Toast").boundsInScene();
        QStringList names;
        for (const QString& control : controls) {
            if (bubble.intersects(player.find(control).boundsInScene()))
                names.append(control);
        }
        return names;
    };
    const Label text = Label::make(player.stage, QString("The terms go on and on. ").repeated(60));
    dialogs.showDialog(routes::TipsDialogL,
                       {.titleStr = "Terms", .btnList = TipsData::twoButtons(), .lvItemList = {text}});
    // Laid over the long dialog, so the toast has the titles and buttons of two dialogs to avoid.
    showTips({.labTxt = QString("A question of many lines. ").repeated(12),
              .titleStr = "Sure?",
              .btnList = TipsData::twoButtons()});
    // Gives the dialogs time to finish opening, so that their boxes are measured at rest.
    player.wait(500ms);
    const std::vector<QString> controls{"TipsDialogL/titleTag", "TipsDialogL/btnClose", "TipsDialogS/titleTag",
                                        "TipsDialogS/btn21",    "TipsDialogS/btn22",    "TipsDialogS/btnClose"};
    for (const UiMgr::ToastPlace place : {UiMgr::top, UiMgr::centre}) {
        ui.showToast("Your purchase has arrived! Your chips: 1,350,000", place);
        player.wait(200ms);
        EXPECT_THAT(covered(controls), IsEmpty()) << "place " << int(place);
    }
    // A dialog that opens under a notice moves it aside too.
    dialogs.CleanupAllDialog();
    ui.showToast("Your purchase has arrived! Your chips: 1,350,000", UiMgr::top);
    const Label terms = Label::make(player.stage, QString("On and on. ").repeated(200));
    dialogs.showDialog(routes::TipsDialogL,
                       {.titleStr = "Terms", .btnList = TipsData::twoButtons(), .lvItemList = {terms}});
    player.wait(500ms);
    EXPECT_THAT(covered({"TipsDialogL/titleTag", "TipsDialogL/btnClose"}), IsEmpty()) << "opened later";
    // What the notice tells of comes first, even where that leaves no room for the rest.
    showTips({.labTxt = "Sure?", .titleStr = "Sure?", .btnList = TipsData::twoButtons()});
    player.wait(500ms);
    ui.showToast("Given", UiMgr::top, {player.find("TipsDialogS/bg")});
    player.wait(200ms);
    // Just the background handed to the toast is checked, since controls of the long dialog may
    // now be covered.
    EXPECT_FALSE(player.find("Toast").boundsInScene().intersects(player.find("TipsDialogS/bg").boundsInScene()));
}

TEST_F(DialogTest, ATopToastStaysWholeOnEveryShapeOfScreen)
{
    for (const QSize frame : {QSize(1280, 720), QSize(2160, 1080), QSize(2048, 1536)}) {
        player.resizeWindow(frame);
        ui.showToast("At the top", UiMgr::top);
        player.wait(200ms);
        const QRectF bubble = player.find("Toast").boundsInScene();
        // The toast's own parent gives the height to compare with, as the frame is in window
        // pixels and the bubble in scene units.
        const QSizeF screen = player.find("Toast").parent().size();
        // Y up: the bubble's top edge stays on the screen.
        EXPECT_LE(bubble.bottom(), screen.height() + 0.5) << frame.width() << "x" << frame.height();
        // The lower edge must stay above the middle, so a toast that slipped down to the centre
        // would fail.
        EXPECT_GT(bubble.top(), screen.height() / 2) << frame.width() << "x" << frame.height();
        // Longer than the 2100 ms that a toast lives, so the next shape starts without one.
        player.wait(3s);
    }
    player.resizeWindow({1280, 720});
}

TEST_F(DialogTest, TheOverlayBlocksUntilItsTimeOutOrAFifthOfASecondAfterItsRelease)
{
    showTips({});
    OverlayHold timed = ui.holdOverlay();
    // Without arguments the share ends after requestTimeOut; one millisecond before that, the
    // button under the overlay is still blocked.
    player.wait(UiMgr::requestTimeOut - 1ms);
    EXPECT_FALSE(player.canTap("btnClose"));
    // Its time-out ends the share, and the overlay goes a fifth of a second later.
    player.wait(1ms + 200ms);
    EXPECT_TRUE(player.canTap("btnClose"));

    OverlayHold released = ui.holdOverlay();
    released.release();
    player.wait(199ms);
    EXPECT_TRUE(player.sees("PHPLoading"));
    player.wait(1ms);
    EXPECT_FALSE(player.sees("PHPLoading"));
}

// A request's share holds the overlay up for exactly as long as the share lives.
TEST_F(DialogTest, TheOverlayIsUpExactlyWhileAShareHoldsIt)
{
    const auto overlay = [&] { return player.sees("PHPLoading"); };
    OverlayHold untimed = ui.holdOverlay(note("first cancelled"), std::nullopt);
    // Two shares at once, one of them without a limit. By the second check 21 seconds have passed,
    // so the timed share is over and the untimed one alone holds the overlay.
    OverlayHold timed = ui.holdOverlay({}, 20s);
    player.wait(19s);
    EXPECT_TRUE(overlay());
    player.wait(2s);
    // The untimed share keeps it up long after the overlay's own old 15 s.
    EXPECT_TRUE(overlay());
    // Releasing a share does not run its cancel callback, which is why "first cancelled" is
    // missing from the log below.
    untimed.release();
    player.wait(100ms);
    // A share taken during the fifth of a second of a hide keeps it up.
    OverlayHold next = ui.holdOverlay(note("next cancelled"), std::nullopt);
    // Well past the 200 ms after which the earlier release would have taken the overlay down.
    player.wait(1s);
    EXPECT_TRUE(overlay());
    // The back key ends the last share: the timed one had ended by its time-out.
    EXPECT_TRUE(player.stage.takesBackKey());
    // The back key brings it down at once, without the 200 ms that a release takes.
    EXPECT_FALSE(overlay());
    EXPECT_THAT(log, ElementsAre("next cancelled"));
    EXPECT_FALSE(player.stage.takesBackKey());
}

TEST_F(DialogTest, MasksAndTheOverlayDimTheWholeScreenWhateverItsShape)
{
    for (const QSize frame : {QSize(1440, 720), QSize(960, 720)}) {
        player.resizeWindow(frame);
        // The scene is opened after the resize, so that it and its dialog are made for this frame.
        player.stage.show<Scene>(player.stage);
        showTips({.labTxt = "Dimmed to the edges", .btnList = TipsData::oneButton()});
        OverlayHold entering = ui.holdOverlay({}, std::nullopt, UiMgr::dimmed);
        player.wait(100ms);
        const QImage picture = player.picture();
        const QColor edge = picture.pixelColor(1, 1);
        // Four units in from the fit's ScenePoint, while edge lies at the very corner of the
        // window. A mask that covered the scene but not the strips beside it would give the two
        // different colours.
        const QColor inside =
            picture.pixelColor(toWindow(player.stage, player.stage.fit().ScenePoint() + Point(4, 4)).toPoint());
        EXPECT_EQ(edge, inside) << frame.width() << "x" << frame.height();
        // Equal colours alone would pass with no mask at all, so the edge must also be dark, below
        // 40 of 255.
        EXPECT_LT(edge.lightness(), 40);
        player.savePicture(QString("overlay-%1x%2").arg(frame.width()).arg(frame.height()));
        entering.releaseAtOnce();
        dialogs.CleanupAllDialog();
    }
}

TEST_F(DialogTest, PressesTabsAndRadioGroupsAnswerTheFinger)
{
    const Node scene = player.stage.runningScene().node();
    // The counter lives inside the lambda and moves on by 230 with each node, the first standing
    // at 230, so that they lie side by side.
    auto put = [&, x = 0.0](const Node& node) mutable {
        scene.addChild(node);
        node.setPosition(x += 230, 300);
        return node;
    };
    const Node button = put(Button::make(player.stage));
    UiMgr::addTouchEventListenerCCS(button, {.endedCall = [this](auto) { log.append("ended"); },
                                             .canceledCall = [this](auto) { log.append("cancelled"); }});
    player.press(button.position());
    EXPECT_EQ(button.scale(), 0.95);
    // Let go far from the button: the press ends as cancelled, and the scale returns to 1 all the
    // same.
    player.release({0, 0});
    EXPECT_EQ(button.scale(), 1);

    const std::array tabs{put(player.stage.load("Tab")), put(player.stage.load("Tab"))};
    UiMgr::tabMgrEx({TabRecord::of(tabs[0], note("left")), TabRecord::of(tabs[1], note("right"))});
    // The second tab is tapped twice, and its callback runs both times although it is already
    // chosen.
    for (const size_t tab : {0, 1, 1})
        player.tap(tabs[tab]);
    EXPECT_THAT(log, ElementsAre("cancelled", "left", "right", "right"));
    EXPECT_FALSE(tabs[0].find("bg").isVisible());
    EXPECT_EQ(tabs[0].find<Label>("title").color(), QColor(220, 161, 141));

    const std::vector boxes{CheckBox::make(player.stage), CheckBox::make(player.stage)};
    // Gives back a function that tells the chosen box; before the first tap its answer is empty.
    const auto chosen = UiMgr::checkBoxMgr(boxes);
    EXPECT_FALSE(chosen());
    for (const CheckBox& box : boxes)
        player.tap(put(box));
    EXPECT_EQ(chosen(), boxes[1]);
    EXPECT_TRUE(player.canTap(boxes[0]));
    // The chosen box takes no more taps, so a finger can move the choice but not clear it.
    EXPECT_FALSE(player.canTap(boxes[1]));
}

} // namespace
} // namespace quorvel
