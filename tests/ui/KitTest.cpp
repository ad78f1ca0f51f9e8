/*
 * Exercises the helpers of the UI kit: layouts and lookups, frame animations, window motion,
 * buttons, edit boxes, the layer stack, the request spinner and notices. The fixture puts nodes
 * into a scene, touches and time come through its simulated hands, and callbacks add words to one
 * list. Tests compare that list exactly, so a callback that runs once too often fails them just as
 * a missing one does.
 */
#include "PictureFixture.h"

#include "ui/AnimationMgr.h"
#include "ui/Builders.h"
#include "ui/kit/Cells.h"
#include "ui/kit/EditFields.h"
#include "ui/kit/LayerStack.h"
#include "ui/kit/Nodes.h"
#include "ui/kit/Notices.h"
#include "ui/kit/PushButtons.h"
#include "ui/kit/Values.h"
#include "ui/kit/WindowMotion.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct Kit : PictureFixture {
    Node put(const Node& node, Point position)
    {
        scene.addChild(node);
        node.setPosition(position);
        return node;
    }

    Callback note(const QString& what)
    {
        return [this, what] { seen.append(what); };
    }

    AnimationMgr animations{stage, device.resources};
    QStringList seen;
};

TEST_F(Kit, LoadsALayoutByItsFileAndFindsItsNodesByNameOrTag)
{
    const Node layout = ui_Load_JFile(stage, "res/layouts/TipsDialogS.json");
    ASSERT_TRUE(layout);
    EXPECT_TRUE(ui_Load_BFile(stage, "TipsDialogS.csb"));
    const Node goods = ui_(layout, "txtGoods");
    ASSERT_TRUE(goods);
    goods.setTag(42);
    EXPECT_EQ(ui_(layout, 42), goods);
    EXPECT_FALSE(ui_(layout, "nothing"));
    EXPECT_FALSE(ui_(layout, 43));

    auto nodes = ui_delegate(layout);
    ASSERT_TRUE(nodes);
    EXPECT_EQ((*nodes)["txtGoods"], goods);
    EXPECT_FALSE(ui_delegate(Node()));
}

TEST_F(Kit, PlaysFramesUpToTheFirstGapAndRestoresThePicture)
{
    // Index 03 is missing, so the animation has three frames and 04 is not reached. At 100 ms a
    // frame, the third shows at 250 ms and the end comes at 300, when the first picture returns.
    for (const char* index : {"00", "01", "02", "04"})
        stage.gallery().defineFrame(QString("spark_%1.png").arg(index), artOf(Look{}));
    animations.loadAnimationFromFrame("spark_", "spark");
    const auto picture = scene.add<Picture>("head_icon.png");
    // An unknown animation drops the action that should follow it as well: "unknown" does not
    // appear in the list.
    animations.playAnimation(picture, {.name = "unknown"}, call(note("unknown")));
    animations.playAnimation(picture, {.name = "spark", .delay = 100ms}, call(note("done")));
    hands.wait(250ms);
    EXPECT_EQ(picture.picture(), "spark_02.png");
    hands.wait(50ms);
    EXPECT_EQ(picture.picture(), "head_icon.png");
    EXPECT_THAT(seen, ElementsAre("done"));

    animations.playAnimation_1(picture, {.name = "spark", .resetParam = false}, delay(10ms));
    // This form removes the node itself at the end: the handle is still valid at 299 ms and empty
    // at 300.
    hands.wait(299ms);
    EXPECT_TRUE(picture);
    hands.wait(1ms);
    EXPECT_FALSE(picture);
}

TEST_F(Kit, TheLoadingLayerReplacesItsPredecessorAndBlocksTouches)
{
    const Node button = put(Button::make(stage, "Go"), {200, 200});
    animations.runLoading("First", scene);
    animations.runLoading("Second", scene);
    hands.wait(200ms);
    EXPECT_THAT(hands.texts(), ElementsAre("Go", "Second"));
    EXPECT_FALSE(hands.canTap(button));
    hands.savePicture("loading_layer");
    animations.runLoading({}, scene, true);
    EXPECT_TRUE(hands.canTap(button));
}

TEST_F(Kit, AWindowIgnoresAMotionThatIsStillRunning)
{
    const Node window = put(Node::make(stage), {});
    // Comes in from one screen width to the left, 640 - 1280 = -640. Its callback starts a second
    // motion, so the window must already count as still when that callback runs.
    moveInWindow(window, {640, 360}, WindowSide::Left, [&] { moveInWindow(window, {1, 2}, WindowSide::Top); });
    EXPECT_EQ(window.position(), Point(-640, 360));
    hands.wait(100ms);
    moveInWindow(window, {0, 0}, WindowSide::Right, note("ignored"));
    hands.wait(500ms);
    moveOutWindow(window, WindowSide::Bottom, note("out"));
    hands.wait(300ms);
    // The second motion ended at (1, 2), and leaving by the bottom takes the window one screen
    // height down: 2 - 720 = -718.
    EXPECT_EQ(window.position(), Point(1, -718));
    EXPECT_THAT(seen, ElementsAre("out"));
}

TEST_F(Kit, APushButtonShrinksFromItsOwnScaleAndASwitchToggles)
{
    const Node pushed =
        put(button(stage, sound, {"Shop_BtnBuy.png"}, [&](const Touch&) { seen << "click"; }), {300, 300});
    // The press multiplies the scale that the button has, 0.8 * 0.95 = 0.76, and the release must
    // bring back 0.8 and not 1.
    pushed.setScale(0.8);
    hands.press({300, 300});
    EXPECT_DOUBLE_EQ(pushed.scale(), 0.76);
    hands.release({300, 300});
    EXPECT_DOUBLE_EQ(pushed.scale(), 0.8);
    EXPECT_THAT(speaker.effects, ElementsAre("sound_hall_click"));

    // One tap but two entries: the switch reports its starting state, 1, when it is made, and 0
    // after the tap.
    put(newCheckBox(stage, "look/green", "look/red", "look/ring", true, [&](bool open) { seen << asText(int(open)); }),
        {600, 300});
    hands.tapAt({600, 300});
    EXPECT_THAT(seen, ElementsAre("click", "1", "0"));
}

TEST_F(Kit, ARichEditBoxShowsWhatWasTypedOrItsPlaceholder)
{
    const auto box =
        scene.add<RichEditBox>(stage, Platform::Ios, EditOptions{.size = {300, 60}, .placeHolder = "Name"});
    box->setName("field");
    box->setPosition(400, 400);
    const auto edit = [&](const QString& text) {
        hands.tapAt(box->toScene(box->centre()));
        // The letters share one key code, because the text sent along with it is what gets typed.
        // An empty text sends Return alone, and the box must still lose what it held.
        for (const QChar letter : text)
            hands.pressKey(Qt::Key_A, letter);
        hands.pressKey(Qt::Key_Return);
    };
    edit("[br]");
    EXPECT_EQ(box->getEditText(), "[br]");
    EXPECT_THAT(hands.texts(), ElementsAre("[br]"));
    edit("");
    EXPECT_EQ(box->getEditText(), "");
    EXPECT_THAT(hands.texts(), ElementsAre("Name"));
}

TEST_F(Kit, OnlyTheNewestLayerAnswersTheBackKey)
{
    LayerStack stack(stage);
    for (const QString name : {"lower", "upper"}) {
        const auto layer = BaseColorLayer(stage);
        layer->keypadBackFuc = [&, layer, name] {
            seen << name;
            stack.removeLayerFormScene(layer);
        };
        stack.addLayerToScene(layer);
    }
    hands.pressBack();
    hands.wait();
    EXPECT_THAT(seen, ElementsAre("upper"));
    stack.keypadBackFuc();
    EXPECT_THAT(seen, ElementsAre("upper", "lower"));
}

TEST_F(Kit, TheRequestSpinnerGivesUpAfterSixSeconds)
{
    RequestSpinner spinner(stage, note("notice"));
    // The second request takes the place of this one, which runs its removal callback and not the
    // other. Six seconds later the second times out, and the spinner's own notice follows.
    spinner.addReqAction(note("replaced"), note("removed"));
    spinner.addReqActionLayer(scene, 1000, note("timed out"));
    hands.wait(6s);
    EXPECT_THAT(seen, ElementsAre("removed", "timed out", "notice"));
    EXPECT_THAT(touchTargets(stage, {640, 360}), testing::IsEmpty());
}

TEST_F(Kit, SplitsTextsAndCentresRows)
{
    // Empty pieces are kept at the start and in between, but not after the last separator.
    EXPECT_THAT(StringToTable(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(StringToTable("", ","), testing::IsEmpty());
    const Node right = put(Sheet::make(stage, Qt::red, {100, 10}), {400, 0});
    const Node left = put(Sheet::make(stage, Qt::red, {20, 10}), {100, 0});
    // The nodes are given out of order and keep their distance of 300. Placed by their middles,
    // they reach from 90 to 450, so both move by the middle of that, 270: 100 - 270 = -170 and 400
    // - 270 = 130.
    horizontalLayout({right, left});
    EXPECT_EQ(left.position().x(), -170);
    EXPECT_EQ(right.position().x(), 130);
}

TEST_F(Kit, DrawsItsNodesAndTakesItsNoticesAwayAgain)
{
    put(shopCeilNode(stage, "table/money_bag", "50K", "$0.99", {}), {60, 340});
    put(ceilNode(stage, {"comm/comm_item_bg.png", "head_icon.png", "Mali", "1.25M", "Add"}), {440, 480});
    put(getJiFenNode(stage, "120"), {500, 420});
    put(getBeiShuNode(stage, 128), {680, 420});
    put(GradientText(stage, "Jackpot", 48, Qt::yellow, Qt::red), {960, 420});
    put(NodeWith9SpriteBG(stage, {200, 60}, {}, "cr_gbtn_1.png"), {1000, 200});
    put(DoubleLab(stage, "Double", 30), {1000, 100});
    const EditBox field = newEditBox(stage, {.size = {300, 60}, .bg = "cr_gbtn_1.png"});
    textFieldInit(field);
    field.setText("Typed");
    put(field, {500, 100});
    const auto dimmed = Button::make(stage, "Call");
    dimmed.setSize({231, 76});
    changeBtnStatus(dimmed, false);
    put(dimmed, {200, 100});
    const auto tip = showMinTs(stage, {.des = "A tip that is long enough to wrap", .maxWidth = 260, .delay = 3s});
    put(*tip, {640, 240});
    tip->showTs(true);
    toastTop(stage, "Banner");
    Toast("Red line", scene);
    addFullScreenGold(stage, sound);
    hands.wait(300ms);
    hands.savePicture("kit");
    const Label wrapped(tip->children().back().state());
    EXPECT_NEAR(wrapped.textSize().height(), wrapped.height(), 1) << "a wrapping label must grow, not shrink";

    for (const char* notice : {"Banner", "Red line", "A tip"})
        EXPECT_TRUE(hands.reads(notice));
    // With the 300 ms before, four seconds have passed, which outlasts the 3 s given to the tip.
    hands.wait(3700ms);
    for (const char* notice : {"Banner", "Red line", "A tip"})
        EXPECT_FALSE(hands.reads(notice));
}

} // namespace
} // namespace quorvel
