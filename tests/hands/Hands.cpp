/*
 * Acts as the player's hands on a stage's window: looks up nodes in sight, picks a point where a
 * touch really reaches them, and sends Qt mouse and key events there. Each public gesture ends
 * with a wait, so the game has reacted before the next step. What cannot be done is reported as a
 * test failure and not thrown, so the calling test runs on.
 */
#include "hands/Hands.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace quorvel {
namespace {

// Climbs from node to the root. The node counts as within itself, and an ancestor that is not on
// the way leaves node empty, hence false.
bool isWithin(Node node, const Node& ancestor)
{
    while (node && node != ancestor)
        node = node.parent();
    return bool(node);
}

} // namespace

Hands::Hands(Stage& stage, ManualClock& clock) : m_stage(stage), m_clock(clock)
{
    // Installed before the window is shown, so the filter sees its first update requests too.
    stage.window().installEventFilter(this);
    stage.window().show();
    stage.window().requestActivate();
    EXPECT_TRUE(eventually([&] { return stage.window().isActive(); }));
}

bool Hands::eventFilter(QObject*, QEvent* event)
{
    // Returning true swallows the event, so nothing is painted while drawing is off; other events
    // pass.
    return event->type() == QEvent::UpdateRequest && !m_drawing;
}

void Hands::setDrawing(bool drawing)
{
    m_drawing = drawing;
    // Requests swallowed while drawing was off do not come back, so a new one is made.
    m_stage.window().requestUpdate();
}

bool Hands::waitUntil(const std::function<bool()>& condition, Millis limit, Millis step)
{
    wait();
    // The condition is looked at before the deadline, so it gets one look even with a limit of 0,
    // and one last look after the limit has passed.
    for (const Millis deadline = m_clock.now() + limit; !condition(); wait(step)) {
        if (m_clock.now() >= deadline)
            return false;
    }
    return true;
}

bool Hands::waitFor(const QString& path, Millis limit)
{
    return waitUntil([&] { return sees(path); }, limit);
}

std::vector<Node> Hands::allInSight(const QString& path) const
{
    std::vector<Node> found = findAll(m_stage, path);
    std::erase_if(found, std::not_fn(isInSight));
    return found;
}

QStringList Hands::texts(const QString& path) const
{
    return textsInSight(path.isEmpty() ? m_stage.runningScene().node() : find(path));
}

bool Hands::reads(const QString& fragment) const
{
    // The fragment must lie within a single text; one that runs across two labels is not found.
    return !texts().filter(fragment).isEmpty();
}

// The middle if it is free, else wherever a player would aim for the part that shows.
std::optional<Point> Hands::spotOn(const Node& node) const
{
    if (!isInSight(node) || !node.isEnabled())
        return std::nullopt;
    // Tries up to 25 points, the middle row first. On a node 200 wide and 100 high they begin
    // (100, 50), (50, 50), (150, 50), (8, 50), (192, 50).
    for (const double y : {0.5, 0.25, 0.75, 0.04, 0.96}) {
        for (const double x : {0.5, 0.25, 0.75, 0.04, 0.96}) {
            const Point spot = node.toScene({node.width() * x, node.height() * y});
            if (!Rect({}, m_stage.visibleSize()).contains(spot))
                continue;
            for (const Node& target : touchTargets(m_stage, spot)) {
                // A node that takes touches must be the target itself. One that does not, such as
                // a plain panel, counts as reached when a target lies inside it.
                if (node.isTouchEnabled() ? target == node : isWithin(target, node))
                    return spot;
            }
        }
    }
    return std::nullopt;
}

void Hands::tap(const QString& path)
{
    if (const Node node = find(path))
        tap(node);
    else
        ADD_FAILURE() << qUtf8Printable(path) << " is not in sight; the screen reads: " << qUtf8Printable(textOf({}));
}

void Hands::tap(const Node& node)
{
    if (const auto spot = spotOn(node))
        tapAt(*spot);
    else
        ADD_FAILURE() << qUtf8Printable(node.name()) << " is hidden, disabled or covered";
}

void Hands::tapAt(Point point)
{
    // No wait follows the press, unlike in press(), so the release comes at once and the pair is a
    // tap and not a hold.
    sendMouse(QEvent::MouseButtonPress, point);
    release(point);
}

void Hands::press(Point point)
{
    sendMouse(QEvent::MouseButtonPress, point);
    wait();
}

void Hands::moveTo(Point point)
{
    sendMouse(QEvent::MouseMove, point);
    wait();
}

void Hands::release(Point point)
{
    sendMouse(QEvent::MouseButtonRelease, point);
    wait();
}

void Hands::drag(Point from, Point to)
{
    constexpr int steps = 6;
    press(from);
    // Moves in equal parts, so the game sees a path and not a jump: from 0 to 60 it passes 10, 20,
    // 30, 40 and 50.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release(to);
}

void Hands::type(const QString& path, const QString& text)
{
    tap(path);
    // Goes by whole code points: an emoji is one key press, not two halves of a surrogate pair.
    for (const char32_t character : text.toStdU32String())
        pressKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void Hands::pressKey(Qt::Key key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&m_stage.window(), &event);
    }
    wait();
}

void Hands::sendMouse(QEvent::Type type, Point point)
{
    const QPointF inWindow = toWindow(m_stage, point);
    // Qt wants the button that caused the event, none for a move, and then the buttons still held,
    // none after a release. A move thus reports the left button as held and acts as a drag.
    QMouseEvent event(type, inWindow, m_stage.window().mapToGlobal(inWindow),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_stage.window(), &event);
}

void Hands::resizeWindow(QSize frame)
{
    m_stage.window().resize(frame);
    const ScreenFit wanted = ScreenFit::of(frame);
    // A resize may take effect later, so this waits until the stage has the fit computed for the
    // new size.
    EXPECT_TRUE(eventually([&] {
        return m_stage.fit().visible == wanted.visible && m_stage.fit().pixelsPerPoint == wanted.pixelsPerPoint;
    }));
}

void Hands::savePicture(const QString& name) const
{
    // Runs even when no folder is set and no picture is saved, so texts that overflow fail in
    // every run.
    EXPECT_THAT(overflowingTexts(m_stage.runningScene().node()), ::testing::IsEmpty()) << "in " << qUtf8Printable(name);
    const QString folder = qEnvironmentVariable("QUORVEL_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(picture().save(folder + u'/' + name + ".png"));
}

} // namespace quorvel
