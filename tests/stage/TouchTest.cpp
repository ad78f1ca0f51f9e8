/*
 * Plays a finger and a keyboard against a stage and checks what its nodes report back. Handlers
 * made with `note` add their name to the fixture's shared `log`, so its order shows who was
 * touched and in what order. Where a test goes on after a check, `std::exchange` empties that log
 * so the next check sees only new entries. The control tests start from a themed scene whose list
 * is already filled, while the others build their own nodes.
 */
#include "StageFixture.h"

#include "stage/Animation.h"
#include "stage/Scrolling.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TouchTest = StageFixture;

TEST_F(TouchTest, TheLaterOfEqualsIsTouchedFirstAndSwallowingEndsTheWalk)
{
    // All three squares lie over the same point, so only their order decides who gets the tap.
    std::vector<Sheet> sheets;
    for (const char* name : {"first", "second", "third"}) {
        sheets.push_back(square(scene, {200, 200}));
        sheets.back().onTap(note(name));
    }
    hands.tapAt({200, 200});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("third"));
    EXPECT_FALSE(hands.canTap(sheets[0]));

    // The raised first sheet is now asked before the others and lets the touch through. The hidden
    // third is passed over, while the second still answers at zero opacity: hiding takes a node
    // out of touch, transparency does not.
    sheets[0].setZOrder(1);
    sheets[0].setSwallowsTouches(false);
    sheets[2].hide();
    sheets[1].setOpacity(0);
    hands.tapAt({200, 200});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("first", "second"));

    // The third comes before the second again, being the later of equals, and swallows the touch,
    // so "second" drops out of the log.
    sheets[2].setTouchableWhenHidden(true);
    hands.tapAt({200, 200});
    EXPECT_THAT(log, ElementsAre("first", "third"));
}

TEST_F(TouchTest, ATouchIsCancelledWhenLiftedOutsideOrWhenItsNodeIsHiddenMeanwhileButAStillOneFollowsItsNode)
{
    std::vector<Touch::Phase> phases;
    const Sheet sheet = square(scene, {200, 200});
    sheet.onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    hands.press({200, 200});
    hands.moveTo({400, 200});
    hands.release({400, 200});
    hands.press({200, 200});
    sheet.hide();
    hands.release({200, 200});
    // A still finger on a control that slides on, as one that comes in with its scene, taps it.
    sheet.show();
    hands.press({200, 200});
    // Only the node moves here. The finger stays where it pressed, so the release counts as Ended
    // although the node is no longer under it.
    sheet.setPosition(500, 200);
    hands.release({200, 200});
    using enum Touch::Phase;
    // Three touches in a row: Began, Moved, Cancelled for the one lifted outside; Began, Cancelled
    // for the hidden node; Began, Ended for the node that slid away.
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Cancelled, Began, Ended));
}

struct ControlTest : StageFixture {
    ControlTest()
    {
        for (int index = 0; index < 10; ++index) {
            const Node row = list.append(sampler->find<Template>("row"));
            row.find<Label>("name").setText("Row " + QString::number(index));
            row.onTap(note("row " + QString::number(index)));
        }
    }

    // Must stay declared before `list`, whose initialiser looks inside this scene. Both are ready
    // when the constructor body fills the rows.
    Weak<Scene> sampler = stage.show<Scene>(stage, "ThemeSampler");
    ListView list = sampler->find<ListView>("list");
};

TEST_F(ControlTest, TheThemeFitsItsTexts)
{
    double x = 440;
    for (const char* kind : {"Burst", "Hit", "Ring", "Spinner"}) {
        const Node motion =
            stage.load(kind, {{"picture", "icon/heart"}, {"text", "WIN"}, {"frame", 40}, {"size", 110}});
        sampler->addChild(motion);
        // The exchange hands out the old x and moves it on, so the four motions stand at 440, 660,
        // 880 and 1100.
        motion.setPosition(std::exchange(x, x + 220), 110);
    }
    const Node banner =
        stage.load("Banner", {{"text", "Place your bets"}, {"frame", 40}, {"size", 80}, {"length", 560}});
    sampler->addChild(banner);
    banner.setPosition(1000, 280);
    hands.savePicture("theme");
    // The tags are read as part of the text, so markup in a caption is shown and not interpreted.
    EXPECT_TRUE(hands.reads("<b>plain</b>"));

    sampler->find<Button>("gold").setTitle("Far too long a caption for it");
    // A single entry also proves that no other text of the scene overflows, the motions and the
    // banner added above included.
    EXPECT_THAT(overflowingTexts(*sampler), ElementsAre("Far too long a caption for it"));
}

TEST_F(ControlTest, ButtonsBoxesAndSlidersAnswerTheFinger)
{
    const Button off = sampler->find<Button>("off");
    off.onTap(note("disabled"));
    hands.tapAt(off.boundsInScene().center());

    sampler->find<CheckBox>("box").onToggled([&](bool checked) { log.append(checked ? "ticked" : "unticked"); });
    hands.tap("box");
    // One entry covers both controls: the disabled button logged nothing, and the box started out
    // ticked.
    EXPECT_THAT(log, ElementsAre("unticked"));

    const Slider slider = sampler->find<Slider>("slider");
    double reported = 0;
    slider.onSlid([&](double percent) { reported = percent; });
    hands.tap(slider);
    EXPECT_DOUBLE_EQ(reported, 50);
    hands.drag(slider.boundsInScene().center(), {1200, 0});
    EXPECT_DOUBLE_EQ(reported, 100);
}

TEST_F(ControlTest, AFieldCountsCharactersAndReportsItsEditing)
{
    const EditBox field = sampler->find<EditBox>("field");
    std::vector<EditBox::Event> events;
    field.onEdit([&](EditBox::Event event) { events.push_back(event); });
    hands.type("field", "กa😀😀😀");
    hands.pressKey(Qt::Key_Return);
    // Four characters remain of five. Each emoji takes two UTF-16 units, so the kept text is six
    // units long, and a limit counted in units would have cut it elsewhere.
    EXPECT_EQ(field.text(), "กa😀😀");
    std::erase(events, EditBox::Event::Changed);
    EXPECT_THAT(events, ElementsAre(EditBox::Event::Began, EditBox::Event::Returned, EditBox::Event::Ended));

    field.setText({});
    field.setNumeric(true);
    hands.type("field", "1x2");
    EXPECT_EQ(field.text(), "12");
}

TEST_F(ControlTest, ADragScrollsTheListInPlaceOfTappingARow)
{
    list.onReachedEnd(note("end"));
    EXPECT_FALSE(hands.reads("Row 5"));
    // The finger goes up by 200 from a row and the list follows it, so Row 0 leaves the view and
    // the row under the finger reports no tap.
    hands.drag({880, 420}, {880, 620});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(hands.reads("Row 0"));

    hands.drag({880, 400}, {880, 1000});
    hands.wait(1s);
    EXPECT_DOUBLE_EQ(list.percent(), 100);
    hands.tapAt({880, 400});
    // "end" stands there once, though the list was dragged twice, and the last row can be tapped
    // at the end of the scroll.
    EXPECT_THAT(log, ElementsAre("end", "row 9"));
    EXPECT_FALSE(hands.canTap(list.rows()[4]));
}

TEST_F(TouchTest, GridsWrapAndPagesTurn)
{
    const GridView grid = scene.add<GridView>(Size(300, 300), 3);
    for (int cell = 0; cell < 5; ++cell)
        grid.append(Sheet::make(stage, Qt::red, {100, 100}));
    // Cell 4 is the second of the second row: its centre is at 100 + 50 across, and 150 is also
    // the middle of the grid's height. Two rows of 100 fit into 300, so nothing scrolls.
    EXPECT_EQ(grid.rows()[4].position(), Point(150, 150));
    EXPECT_FALSE(grid.canScroll());

    const PageView pages = scene.add<PageView>(Size(400, 200));
    pages.setPosition(designCentre);
    for (int page = 0; page < 2; ++page)
        pages.append(Sheet::make(stage, Qt::red, {400, 200}));
    pages.onTurned([&](int page) { log.append(QString::number(page)); });
    // On pages 400 wide, a drag of 40 falls back to page 0 and one of 100 turns to page 1. The
    // last finds no further page and reports 1 again.
    for (const double distance : {40, 100, 100}) {
        hands.drag(designCentre, designCentre - Point(distance, 0));
        hands.wait(1s);
    }
    EXPECT_THAT(log, ElementsAre("0", "1", "1"));
    EXPECT_EQ(pages.rows()[1].boundsInScene().center(), designCentre);
}

} // namespace
} // namespace quorvel
