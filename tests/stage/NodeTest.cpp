/*
 * Runs a whole stage on a clock moved by hand and checks what comes out of it: where nodes land,
 * when scenes and actions end, and which pixels are drawn. Many tests build nodes in the fixture's
 * scene, let `hands.wait` move the time on, and compare the shared log, where the order of the
 * entries and the time after the `@` are the result. The pixel tests set up pictures and read
 * colours back through `colourAt`. Positions have y running upwards from the lower left, while
 * captured images count their rows from the top. A handle tests false once its node is gone.
 */
#include "StageFixture.h"

#include "base/Utf8.h"
#include "platform/Audio.h"
#include "stage/Animation.h"
#include "stage/Fonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include <array>

#include <unistd.h>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using NodeTest = StageFixture;

// Writes each step of its life to a list the test owns, so that the overlap of two scenes can be
// read as one sequence.
class Witness : public Scene {
public:
    Witness(Stage& stage, QStringList& log, QString name) : Scene(stage), m_log(log), m_name(std::move(name))
    {
        // The parameter has been moved from by now, so the name is read from the member.
        m_log.append("build " + m_name);
    }
    ~Witness() override { m_log.append("delete " + m_name); }

    void onEnter() override { m_log.append("enter " + m_name); }
    void onExit() override { m_log.append("exit " + m_name); }
    void onBackKey() override { m_log.append("back " + m_name); }

private:
    // Held by reference: the list has to outlive the scene, because the destructor still appends
    // to it.
    QStringList& m_log;
    QString m_name;
};

TEST(ScreenFitTest, KeepsTheDesignAreaWhole)
{
    // A frame wider than 16:9 keeps the height of 720 and gains width: 2160x1080 is 1.5 times the
    // design height, so 2160 / 1.5 = 1440 units are visible. A narrower one keeps the width of
    // 1280: 2048 / 1280 = 1.6, and 1536 / 1.6 = 960. The expected selectors equal 1440 / 1280 =
    // 1.125 and 720 / 960 = 0.75, so they pass 1 in opposite directions.
    const std::tuple<Size, ScreenFit::Policy, Size, double> cases[] = {
        {{1920, 1080}, ScreenFit::Policy::FixedHeight, {1280, 720}, 1},
        {{2160, 1080}, ScreenFit::Policy::FixedHeight, {1440, 720}, 1.125},
        {{2048, 1536}, ScreenFit::Policy::FixedWidth, {1280, 960}, 0.75},
    };
    for (const auto& [frame, policy, visible, selector] : cases) {
        const ScreenFit fit = ScreenFit::of(frame);
        EXPECT_EQ(fit.policy, policy);
        EXPECT_EQ(fit.visible, visible);
        EXPECT_DOUBLE_EQ(fit.scaleSlector(), selector);
    }
}

TEST_F(NodeTest, PlacesUpwardsFromTheLowerLeftAtAnyWindowSize)
{
    const Weak<Scene> sampler = stage.show<Scene>(stage, "ThemeSampler");
    const Sheet onScreen = square(*sampler, {0, 0}, Qt::green);
    onScreen.setAnchor(anchor::bottomLeft);
    const Sheet inDesign = square(sampler->layout(), {1280, 0}, Qt::blue);
    inDesign.setAnchor(anchor::bottomRight);
    inDesign.setScale(0.5);

    // At 4:3 the visible area becomes 1280x960 and one unit is 0.8 pixels. The scene's own origin
    // stays in the window's corner, but the layout of 720 units is centred, which lifts it by (960
    // - 720) / 2 = 120.
    hands.resizeWindow({1024, 768});

    EXPECT_EQ(sampler->size(), Size(1280, 960));
    // Row 762 of 768 is near the bottom edge, inside the green square, which now covers 80 by 80
    // pixels.
    EXPECT_EQ(hands.picture().pixelColor(5, 762), Qt::green);
    // Half of 100 is 50, and the anchor holds the lower right corner at 1280, so the square spans
    // 1230 to 1280 across and 120 to 170 upwards.
    EXPECT_EQ(inDesign.boundsInScene().toRect(), QRect(1230, 120, 50, 50));
    EXPECT_EQ(colourAt({1255, 145}), Qt::blue);
}

TEST_F(NodeTest, ALabelIsMeasuredAtOnceAndGrowsAboutItsAnchor)
{
    const Label label = scene.add<Label>("short");
    label.setAnchor(anchor::topRight);
    label.setPosition(600, 400);
    const Size before = label.size();
    label.setText("a good deal longer than it was before");
    // The size is read straight after the text is set, with no frame drawn in between, so
    // measuring must not wait for one.
    EXPECT_GT(label.width(), before.width() * 4);
    label.setFitWidth(360);
    EXPECT_EQ(label.width(), 360);
    label.setWrapWidth(150);
    EXPECT_GT(label.height(), before.height() * 2);
    // With y upwards, `bottomRight` is the corner with the greatest y, which is the one that
    // `anchor::topRight` pins. It must not have moved through any of the changes of size above.
    EXPECT_EQ(label.boundsInScene().bottomRight(), Point(600, 400));
}

// Wrapping a text with nowhere to break took time that grows with the square of its length: minutes for a mail of
// a megabyte. Whatever way a text reaches an item, it arrives bounded.
TEST_F(NodeTest, EveryTextReachesItsItemBoundedHoweverItIsGiven)
{
    const QString huge(20'000, u'x');
    const QString bounded = boundText(huge);
    ASSERT_LT(bounded.size(), 2'100);
    const Label wrapped = scene.add<Label>(huge, 22);
    EXPECT_EQ(wrapped.text(), bounded);
    wrapped.setWrapWidth(640);
    // The added letter lies beyond the cut, so the bounded text is the same as before.
    wrapped.setText(huge + "y");
    EXPECT_EQ(wrapped.text(), bounded);
    EXPECT_LT(wrapped.textSize().height(), 2'000);
    EXPECT_EQ(scene.add<Button>(huge).title(), bounded);
    const EditBox box = scene.add<EditBox>();
    box.setPlaceholder(huge);
    EXPECT_EQ(box.get("placeholder").toString(), bounded);
    EXPECT_EQ(stage.load("Label", {{"text", huge}}).get("text").toString(), bounded);
}

TEST_F(NodeTest, ScenesAreBuiltThenSwappedThenDeletedLate)
{
    stage.show<Witness>(stage, log, "old");
    log.clear();
    stage.show<Witness>(stage, log, "new");
    // The new scene is built while the old one is still in place, so a constructor never runs with
    // the old scene already gone.
    EXPECT_THAT(log, ElementsAre("build new", "exit old", "enter new"));
    hands.pressBack();
    // The old scene is still alive when `show` returns and is deleted only after the new one has
    // had the back key. Code of the old scene that asked for the change can therefore finish
    // first.
    EXPECT_THAT(log.mid(3), ElementsAre("back new", "delete old"));
}

// A list in a layout deletes the pictures it no longer shows only later, from the event loop; one stage after
// another in the same program then found its pictures outliving it.
TEST(StageLifetime, NothingOfAStageOutlivesIt)
{
    ManualClock clock;
    Resources resources;
    for (int start = 0; start < 2; ++start) {
        Stage stage(clock, resources, {1280, 720});
        defineArtwork(stage.gallery(), clock);
        const Weak<Scene> sampler = stage.show<Scene>(stage, "ListSampler");
        // The list itself and its three pictures.
        ASSERT_EQ(sampler->find("row").children().size(), 4U);
        // Shrinking the list from three pictures to one leaves deletions pending just as the stage
        // goes out of scope. The second round then starts with whatever the first left behind.
        sampler->layout().set("pictures", 1);
    }
    // Runs the deletions still queued after both stages are gone, so that one touching a dead
    // stage shows up in this test and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(NodeTest, AKeptNodeOutlivesItsSceneWithoutItsActions)
{
    const Sheet kept = square(scene, {0, 0});
    kept.setKept(true);
    kept.after(1s, note("timer"));
    const Weak<Scene> next = stage.show<Scene>(stage);
    hands.wait();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept.parent());
    next->addChild(kept);
    hands.wait(2s);
    // The timer was dropped with the old scene, not paused: joining a new scene does not bring it
    // back. A detached node differs, as its actions go on once it is added again.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(NodeTest, ChainsKeepExactTimeWhateverTheFrameRate)
{
    // Frames this long skip over several steps at once, so the times below can only be right if
    // each step starts where the one before it ended and not at the frame that noticed it.
    clock.setFrameInterval(170ms);
    const Sheet card = square(scene, {0, 0});
    card.run(sequence(moveTo(300ms, {300, 90}), call(noteTime("moved")),
                      spawn(fadeOut(50ms), repeat(3, sequence(delay(33ms), call(noteTime("beat"))))),
                      flip(201ms, noteTime("edge")), call(noteTime("done"))));
    hands.wait(170ms);
    // 170 of 300 ms have passed: 300 * 170 / 300 = 170 and 90 * 170 / 300 = 51.
    EXPECT_EQ(card.position(), Point(170, 51));
    hands.wait(1s);
    // The spawn starts at 300 and lasts as long as its longer branch, 3 * 33 = 99 ms, not the 50
    // of the fade. The flip runs from 399 to 600 and calls back halfway, at 499 in whole
    // milliseconds.
    EXPECT_THAT(log, ElementsAre("moved@300", "beat@333", "beat@366", "beat@399", "edge@499", "done@600"));
    EXPECT_EQ(card.position(), Point(300, 90));
    EXPECT_EQ(card.opacity(), 0);
    EXPECT_FALSE(card.hasActions());
}

TEST_F(NodeTest, ActionsAndOwnedTimersEndWithAnAncestor)
{
    const Node holder = scene.add<Node>();
    const Sheet child = square(holder, {0, 0});
    child.after(1s, note("action"));
    // A timer of the clock, not an action of the node, but owned by it: it has to end with the
    // child as well.
    clock.after(child, 1s, note("timer"));
    holder.remove();
    EXPECT_FALSE(child);
    // A call through the handle of a removed node has to be harmless.
    child.setPosition(1, 1);
    hands.wait(2s);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnNodeOrStopItsOwnAction)
{
    const Sheet removed = square(scene, {100, 100});
    // The removal happens while both branches of the spawn are under way, so neither the rest of
    // the sequence nor the scaling may touch the node afterwards.
    removed.run(spawn(sequence(call([&] { removed.remove(); }), call(note("after removal"))), scaleTo(1s, 2)));
    const Sheet stopped = square(scene, {300, 100});
    // Stopping by tag ends the sequence from within its own step. Tag 8 on the same node is left
    // alone and still reports after 10 ms.
    stopped.run(sequence(call([&] { stopped.stopActions(7); }), call(note("after stop"))), 7);
    stopped.after(10ms, note("other tag"), 8);
    const Sheet tapped = square(scene, {500, 100});
    // `word` lives in the callback itself and is read after the node has been removed, so the
    // callback must stay alive until it returns, even though its node is gone.
    tapped.onTap([&, word = QString("tapped")] {
        tapped.remove();
        log.append(word);
    });
    hands.tap(tapped);
    hands.wait(1s);
    EXPECT_THAT(log, ElementsAre("tapped", "other tag"));
}

TEST_F(NodeTest, DetachingPausesTheSubtreeAndAddingResumesIt)
{
    const Node holder = scene.add<Node>();
    const Sheet child = square(holder, {0, 0});
    child.onExited(scene, note("exit"));
    child.onEntered(scene, note("enter"));
    child.after(1s, noteTime("timer"));
    hands.wait(400ms);
    holder.detach();
    hands.wait(5s);
    scene.addChild(holder);
    hands.wait(5s);
    // The timer ran for 400 ms, stood still for the 5000 ms apart from the scene, and needed 600
    // ms more: 400 + 5000 + 600 = 6000.
    EXPECT_THAT(log, ElementsAre("exit", "enter", "timer@6000"));
}

TEST_F(NodeTest, AnEndlessActionOfNoLengthYieldsEachAmbientFrame)
{
    // A round takes no time at all, so the repeat has to give up the frame after each one;
    // otherwise it would go round forever within a single frame.
    scene.run(repeatForever(call(note("round"))));
    hands.wait(100ms);
    // At 0, 40 and 80 ms, where a tween that ends would have had a frame every 20 ms.
    EXPECT_EQ(log.size(), 3);
}

TEST_F(NodeTest, AnUnhurriedTweenTakesTheAmbientFramesAndEndsOnTime)
{
    int frames = 0;
    scene.run(sequence(unhurried(tween(1s, [&](double) { ++frames; })), call(noteTime("end"))));
    hands.wait(2s);
    // Every 50 ms, and the last at the end itself, where each frame would have been every 20 ms.
    EXPECT_NEAR(frames, 21, 1);
    EXPECT_THAT(log, ElementsAre("end@1000"));
}

TEST_F(NodeTest, EndlessMotionStopsWhileTheWindowIsHiddenAndGoesOnWhenItIsBack)
{
    QWindow& window = scene.stage()->window();
    window.show();
    scene.run(repeatForever(call(note("round"))));
    hands.wait(100ms);
    window.hide();
    // Counted straight after hiding, with no wait in between: not even one more round may follow.
    const auto shown = log.size();
    hands.wait(2s);
    EXPECT_EQ(log.size(), shown);
    window.show();
    hands.wait(1s);
    EXPECT_GT(log.size(), shown);
}

TEST_F(NodeTest, EndlessMotionBelowAHiddenNodeStandsStillUntilItIsShown)
{
    const Node holder = scene.add<Node>();
    const Node glow = holder.add<Node>();
    glow.run(repeatForever(call(note("round"))));
    // Hidden by itself, or by an ancestor.
    for (const Node& hidden : {glow, holder}) {
        hands.wait(100ms);
        hidden.hide();
        // Lets one ambient frame go by before counting, so a round that was already due when the
        // node was hidden does not fail the test.
        hands.wait(40ms);
        const auto shown = log.size();
        hands.wait(2s);
        EXPECT_EQ(log.size(), shown);
        // Shown again before the next pass, which needs the motion running in order to see it
        // stop.
        hidden.show();
        hands.wait(100ms);
        EXPECT_GT(log.size(), shown);
    }
}

TEST_F(NodeTest, AHiddenPictureIsPaintedOnlyOnceItIsShown)
{
    int paints = 0;
    const Node holder = scene.add<Node>();
    const Picture picture = holder.add<Picture>();
    picture.setArt({.key = "counted", .naturalSize = {50, 50}, .paint = [&](QPainter& painter, Size size) {
                        ++paints;
                        painter.fillRect(QRectF({}, size), Qt::blue);
                    }});
    picture.setPosition(200, 200);
    holder.hide();
    // Draws a full frame while the holder is hidden, so that a picture painted too early would be
    // counted.
    hands.picture();
    EXPECT_EQ(paints, 0);
    holder.show();
    EXPECT_EQ(colourAt({200, 200}), QColor(Qt::blue));
    EXPECT_EQ(paints, 1);
}

// What is no longer on show is kept for later, until the game goes to the background.
TEST_F(NodeTest, InTheBackgroundThePicturesKeptForLaterGoAndThoseOnShowStay)
{
    int paints = 0;
    const auto counted = [&](const QColor& colour, Point position) {
        const Picture picture = scene.add<Picture>();
        // The key names the colour, so two pictures of one colour share a single painting and
        // `paints` counts paintings, not pictures.
        picture.setArt({.key = "counted" + colour.name(),
                        .naturalSize = {50, 50},
                        .paint = [&paints, colour](QPainter& painter, Size size) {
                            ++paints;
                            painter.fillRect(QRectF({}, size), colour);
                        }});
        picture.setPosition(position);
        return picture;
    };
    const auto showThenRemove = [&](const Picture& picture) {
        hands.picture();
        picture.remove();
        // The second frame is drawn without the picture, so it is no longer on show when the next
        // one with the same key arrives.
        hands.picture();
    };
    counted(Qt::blue, {200, 200});
    showThenRemove(counted(Qt::green, {400, 200}));
    showThenRemove(counted(Qt::green, {400, 200}));
    EXPECT_EQ(paints, 2) << "a picture that was shown before is painted again";

    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // Blue is still on show at its first place, so this second copy needs no painting. Green was
    // only kept for later and has to be painted anew, which brings the count from 2 to 3.
    counted(Qt::blue, {600, 200});
    counted(Qt::green, {400, 200});
    EXPECT_EQ(colourAt({400, 200}), QColor(Qt::green));
    EXPECT_EQ(colourAt({600, 200}), QColor(Qt::blue));
    EXPECT_EQ(paints, 3) << "only the picture no longer on show is painted again";
}

TEST_F(NodeTest, TintGreyOpacityAndSectorsReachThePixels)
{
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A black ground under the picture: what is see-through or cut away then shows as darker or
    // black.
    square(scene, {200, 200}, Qt::black);
    const Node holder = scene.add<Node>();
    const Picture picture = holder.add<Picture>();
    picture.setImage(white);
    picture.setSize({100, 100});
    picture.setPosition(200, 200);

    // Set on the holder, not on the picture, so the effects have to reach the child.
    holder.setGrey(0.3);
    holder.setTint(Qt::red);
    EXPECT_EQ(colourAt({200, 200}), QColor(230, 0, 0));
    holder.setOpacity(128);
    // Half opacity over black: 230 * 128 / 255 is about 115.
    EXPECT_NEAR(colourAt({200, 200}).red(), 115, 2);

    Progress(picture.state()).setPercent(25);
    picture.setMirrored(true);
    // Mirrored, the quarter kept runs anticlockwise from the top, so the upper left is lit and the
    // upper right is cut away.
    EXPECT_GT(colourAt({180, 220}).red(), 0);
    EXPECT_EQ(colourAt({220, 220}), Qt::black);
}

// A draining sector is shown in quarters, each cut again only when the end has moved through it: whatever the
// order of its percents, every quarter shows what the whole would.
TEST_F(NodeTest, ADrainingSectorShowsRightInEveryQuarter)
{
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    square(scene, {200, 200}, Qt::black);
    const Picture picture = scene.add<Picture>();
    picture.setImage(white);
    picture.setSize({100, 100});
    picture.setPosition(200, 200);
    // The middles of the quarters, clockwise from the top: an eighth, three, five and seven eighths of the turn.
    const std::array<Point, 4> middles{Point{220, 220}, Point{220, 180}, Point{180, 180}, Point{180, 220}};
    const auto shown = [&] {
        std::string lit;
        // A middle is lit when the percent is past it: they lie at 12.5, 37.5, 62.5 and 87.5, so
        // 55 lights two and gives `##..`. A question mark stands for a blend, which would mean a
        // cut through a middle.
        for (const Point& middle : middles)
            lit += colourAt(middle) == Qt::white ? '#' : colourAt(middle) == Qt::black ? '.' : '?';
        return lit;
    };
    const Progress progress(picture.state());
    // The percents jump up as well as down, so a quarter that was emptied at 30 has to be whole
    // again at 100, and one left from an earlier percent would show.
    for (const auto& [percent, expected] : std::vector<std::pair<double, std::string>>{
             {80, "###."}, {55, "##.."}, {30, "#..."}, {100, "####"}, {65, "###."}, {90, "####"}, {5, "...."}}) {
        progress.setPercent(percent);
        EXPECT_EQ(shown(), expected) << "at " << percent << " %";
    }
}

// The font list is filled on a thread that reads the environment: once it runs, what the start chooses later adds no
// variable, so that the environment's table is never moved while that thread reads it.
TEST_F(NodeTest, NothingIsAddedToTheEnvironmentOnceTheFontsAreListed)
{
    listFontsAside();
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), "basic");
    EXPECT_FALSE(qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"));
    // Adding a variable can make the C library move the table to a larger block, and this pointer
    // would then differ.
    char** const table = environ;
    const QByteArray media = qgetenv("QT_MEDIA_BACKEND");
    chooseMediaBackend();
    EXPECT_EQ(environ, table);
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), media);
}

TEST_F(NodeTest, ACaptureHoldsOnlyTheChosenNodes)
{
    const Sheet chosen = square(scene, {100, 100}, Qt::green);
    square(scene, {100, 100}, Qt::red);
    // The red square covers the green one, yet the capture shows green. At this size a unit is a
    // pixel, so height 100 is row 720 - 100 = 620.
    EXPECT_EQ(stage.capture({chosen}).pixelColor(100, 620), Qt::green);
    EXPECT_EQ(colourAt({100, 100}), Qt::red);
}

// A picture that the texture cache has let go of while it was still on show is not painted again for a second copy.
TEST_F(NodeTest, PaintsAPictureOnShowOnce)
{
    int paintings = 0;
    const auto show = [&](const QString& key) {
        const Picture picture = scene.add<Picture>();
        // The key is copied because the painter may be called after this function has returned,
        // while the count is shared by reference.
        picture.setArt({.key = key, .naturalSize = {1280, 720}, .paint = [&, key](QPainter& painter, Size size) {
                            paintings += key == "kept";
                            painter.fillRect(QRectF({}, size), Qt::darkGreen);
                        }});
        picture.setSize({1280, 720});
        hands.picture();
    };
    show("kept");
    // Together more than the cache holds.
    for (const char* other : {"first", "second", "third", "fourth"})
        show(other);
    show("kept");
    EXPECT_EQ(paintings, 1);
}

TEST_F(NodeTest, WhatIsMissingIsReportedOnceAndTheGameGoesOn)
{
    const ExpectedDefect missing("Missing");
    scene.add<Picture>("no/such.png");
    scene.add<Picture>("no/such.png");
    scene.find<Label>("nobody").setText("harmless");
    scene.add<Animation>("nothing").playOnce("at all", note("reported"));
    hands.wait(1s);
    // Four messages for five misses: the second use of the same picture adds none.
    EXPECT_THAT(missing.messages(),
                ElementsAre(HasText("no/such.png"), HasText("nobody"), HasText("nothing"), HasText("at all")));
    // The end is reported even for a movement that does not exist, so whoever waits for it is not
    // left hanging.
    EXPECT_THAT(log, ElementsAre("reported"));
}

TEST_F(NodeTest, EveryMovementOfEveryAnimationPlaysAndReportsItsEnd)
{
    const auto animations = resources.table("animations");
    ASSERT_FALSE(animations.isEmpty());
    clock.setFrameInterval(250ms);
    for (auto entry = animations.begin(); entry != animations.end(); ++entry) {
        const Animation animation = scene.add<Animation>(entry.key());
        for (const auto& [movement, settings] : (*entry)["movements"].members()) {
            animation.playOnce(movement, note(movement));
            // Stops 1 ms short of the end and then takes the last step, which pins the report to
            // the exact millisecond although frames are 250 ms apart.
            hands.wait(animation.lengthOf(movement) - 1ms);
            EXPECT_THAT(log, IsEmpty());
            hands.wait(1ms);
            // Empties the log as it is checked, so the next movement starts from nothing.
            EXPECT_THAT(std::exchange(log, {}), ElementsAre(movement));
        }
        animation.remove();
    }
}

// A looping bounce skips beats that would barely move it, but it still turns back where its loop does: a swing or a
// pulse reaches both its ends, and a hop both the ground and its top, in every round.
TEST_F(NodeTest, EveryLoopingBounceReachesTheEndsOfItsMotion)
{
    const auto animations = resources.table("animations");
    int looping = 0;
    for (auto entry = animations.begin(); entry != animations.end(); ++entry) {
        if ((*entry)["kind"].text() != "Bounce")
            continue;
        for (const auto& [movement, settings] : (*entry)["movements"].members()) {
            if (!settings["loop"].isSet())
                continue;
            const Animation animation = scene.add<Animation>(entry.key());
            animation.setPosition(designCentre);
            animation.play(movement);
            // A movement may set a style of its own.
            const QString style = animation.get("style").toString();
            // A spin never turns back.
            if (style == "spin") {
                animation.remove();
                continue;
            }
            ++looping;
            // Turns the frame shown, 100 to a round, into the height of the motion. A swing peaks
            // at frame 25 and is lowest at 75; a hop touches the ground at 0 and 50; a shake goes
            // four times as fast and first peaks at 6.25.
            const auto wave = [&](double frame) {
                const double turn = 2 * M_PI * frame / 100;
                return style == "hop" ? std::abs(std::sin(turn)) : std::sin(style == "shake" ? 4 * turn : turn);
            };
            const Millis length = animation.lengthOf(movement);
            for (int round = 0; round < 3; ++round) {
                // Both start at the opposite end of the range, so the first sample replaces them.
                double least = 1;
                double most = -1;
                for (Millis at = 0ms; at < length; at += 10ms) {
                    hands.wait(10ms);
                    least = std::min(least, wave(animation.get("shown").toDouble()));
                    most = std::max(most, wave(animation.get("shown").toDouble()));
                }
                // For a swing, 0.999 is reached only within about 0.7 frames of the peak, so
                // skipping the beat at the turn would fail here.
                EXPECT_GT(most, 0.999) << entry.key().toStdString() << " in round " << round;
                EXPECT_LT(least, style == "hop" ? 0.001 : -0.999) << entry.key().toStdString() << " in round " << round;
            }
            animation.remove();
        }
    }
    // Guards against passing with nothing checked, should no bounce in the table loop.
    EXPECT_GT(looping, 0);
}

TEST_F(NodeTest, ParticlesFlyAndClearUpAfterThemselves)
{
    const Particles sparks = scene.add<Particles>(ParticleBurst{.picture = "icon/sparkle", .count = 3, .spread = 10});
    hands.wait(200ms);
    for (const Node& spark : sparks.children())
        EXPECT_GT(spark.position().y(), 15);
    hands.wait(700ms);
    // Nothing here removes the burst: after 900 ms in all it has taken itself away.
    EXPECT_FALSE(sparks);
}

} // namespace
} // namespace quorvel
