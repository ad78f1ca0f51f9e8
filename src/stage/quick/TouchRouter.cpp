/*
 * Turns window events into touches on nodes. route() follows one finger or the mouse through
 * begin(), move() and end(); begin() collects the nodes under it, topmost first, and the scrollers
 * around them, and deliver() lets a control react before its handler is called. When a scroller
 * takes over in move(), the pressed nodes are cancelled and the rest of the touch goes to that
 * scroller alone. A press on a web page bypasses all this until its release. Handlers may change
 * the scene in the middle of a touch, so lists are copied or emptied before the nodes are told.
 */
#include "stage/quick/TouchRouter.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"

#include <QGuiApplication>
#include <QLineF>

namespace quorvel {
namespace {

constexpr double dragThreshold = 10;

using Phase = Touch::Phase;

// The cast is unchecked: pass only nodes that scrollersAround() has found.
Scroller& scrollerOf(const Node& node)
{
    return static_cast<Scroller&>(node.state()->item);
}

std::vector<Node> scrollersAround(const std::vector<Node>& targets)
{
    std::vector<Node> found;
    // The last target is the one that swallowed the touch, if any did. Walking up from it gives
    // the innermost scroller first, which so gets the first chance at a drag or a wheel.
    for (Node node = targets.empty() ? Node() : targets.back(); node; node = node.parent()) {
        if (qobject_cast<Scroller*>(&node.state()->item))
            found.push_back(node);
    }
    return found;
}

void reportChange(const NodeState& state)
{
    if (const Callback listener = state.valueChanged)
        listener();
}

void slide(const Node& node, Point location)
{
    const bool upright = node.get("upright").toBool();
    const Point local = node.fromScene(location);
    const double inset = node.get("inset").toDouble();
    // At least 1, so that a slider no longer than its insets does not divide by zero. With a width
    // of 220 and an inset of 10 the length is 200, and a finger at 110 gives 50 percent.
    const double length = std::max((upright ? node.height() : node.width()) - 2 * inset, 1.0);
    Slider(node.state()).setPercent(((upright ? local.y() : local.x()) - inset) / length * 100);
    reportChange(*node.state());
}

void placeCursor(const Node& box, Point location)
{
    auto* input = box.get("input").value<QQuickItem*>();
    const double x = box.fromScene(location).x() - input->x();
    QVariant index;
    QMetaObject::invokeMethod(&box.state()->item, "indexAt", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, x));
    input->setProperty("cursorPosition", index);
}

// What the theme's controls do by themselves.
void react(const Node& node, Phase phase, Point location, bool inside)
{
    const QString role = node.state()->item.property("role").toString();
    const bool down = phase == Phase::Began || phase == Phase::Moved;
    if (role == "button") {
        node.set("pressed", down && inside);
    } else if (role == "checkBox" && phase == Phase::Ended) {
        node.set("checked", !node.get("checked").toBool());
        reportChange(*node.state());
    } else if (role == "slider" && down) {
        slide(node, location);
    } else if (role == "editBox" && phase == Phase::Ended) {
        placeCursor(node, location);
        EditBox(node.state()).beginEditing();
    }
}

} // namespace

bool TouchRouter::route(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const Point location = fromWindow(mouse.position());
        if (passesToPage(event.type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton,
                         event.type() == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton, location))
            return false;
        // A mouse that moves with no button held finds no targets and no scroller, since end() has
        // emptied them, and so does nothing.
        if (event.type() == QEvent::MouseMove)
            move(location);
        else if (mouse.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
            begin(location);
        else if (mouse.button() == Qt::LeftButton)
            end(location, false);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const QEventPoint& first = static_cast<const QTouchEvent&>(event).points().front();
        if (passesToPage(event.type() == QEvent::TouchBegin && m_finger < 0, event.type() == QEvent::TouchEnd,
                         fromWindow(first.position())))
            return false;
        for (const QEventPoint& point : static_cast<const QTouchEvent&>(event).points()) {
            // The first finger down is followed by its id and others are ignored. Once it lifts, a
            // finger still resting does not take its place; that needs a new TouchBegin.
            if (event.type() == QEvent::TouchBegin && m_finger < 0) {
                m_finger = point.id();
                begin(fromWindow(point.position()));
            } else if (point.id() == m_finger && point.state() == QEventPoint::Released) {
                m_finger = -1;
                end(fromWindow(point.position()), false);
            } else if (point.id() == m_finger) {
                move(fromWindow(point.position()));
            }
        }
        return true;
    }
    case QEvent::TouchCancel:
        if (std::exchange(m_toPage, false))
            return false;
        m_finger = -1;
        end(m_start, true);
        return true;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        if (isPageAt(fromWindow(wheel.position())))
            return false;
        turnWheel(fromWindow(wheel.position()), wheel.angleDelta());
        return true;
    }
    default:
        return event.type() == QEvent::MouseButtonDblClick;
    }
}

// A press on a web page hands it that press and what follows until the release, which the page handles itself.
bool TouchRouter::passesToPage(bool pressed, bool released, Point location)
{
    if (pressed)
        m_toPage = isPageAt(location);
    // The release still belongs to the page, so the old flag is answered while it is cleared for
    // the next press.
    return released ? std::exchange(m_toPage, false) : m_toPage;
}

bool TouchRouter::isPageAt(Point location)
{
    const std::vector<Node> targets = targetsAt(location);
    return !targets.empty() && targets.front().state()->item.property("role").toString() == "webPage";
}

std::vector<Node> TouchRouter::targetsAt(Point location)
{
    // Pending layout is done first, so that the touch is tested against where items really are.
    m_backstage.polish();
    const QQuickItem& root = m_backstage.root();
    std::vector<Node> targets;
    // Locations count upwards from the bottom and Qt's downwards from the top: in a root 800 high,
    // 100 becomes 700.
    collect(m_backstage.root(), root.mapToScene({location.x(), root.height() - location.y()}), targets);
    return targets;
}

// True once the touch is swallowed.
bool TouchRouter::collect(QQuickItem& item, QPointF windowPoint, std::vector<Node>& targets)
{
    const NodeState* state = m_backstage.existingState(item);
    if (!isExplicitlyVisible(item) && !(state && state->touchableWhenHidden))
        return false;
    const auto inside = [&] {
        bool hasArea = false;
        // An item scaled to nothing has no inverse transform and so cannot be touched.
        const QTransform toItem = item.itemTransform(nullptr, nullptr).inverted(&hasArea);
        return hasArea && item.contains(toItem.map(windowPoint));
    };
    // Only a clipping item hides what lies outside it; children that stick out of any other item
    // can still be touched.
    if (item.clip() && !inside())
        return false;

    // Topmost first: the children in front, then the item itself, then those with a negative z,
    // which are painted behind it. `child` stops at the first of these, and the last search goes
    // on from there.
    const QList<QQuickItem*> children = childrenInPaintOrder(item);
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) {
        if (collect(**child, windowPoint, targets))
            return true;
    }
    if ((state ? state->touchEnabled : item.property("touchable").toBool()) && inside()) {
        targets.emplace_back(&m_backstage.state(item));
        if (targets.back().state()->swallowsTouches)
            return true;
    }
    return std::any_of(child, children.rend(),
                       [&](QQuickItem* behind) { return collect(*behind, windowPoint, targets); });
}

bool TouchRouter::endEditing()
{
    QQuickItem* focused = m_backstage.window().activeFocusItem();
    if (!focused || !(focused->flags() & QQuickItem::ItemAcceptsInputMethod))
        return false;
    // Committed before the focus goes, so that text still being composed ends up in the field.
    QGuiApplication::inputMethod()->commit();
    focused->setFocus(false);
    return true;
}

void TouchRouter::begin(Point location)
{
    // A touch that never got its end is cancelled first, so that its nodes let go before new ones
    // are pressed.
    end(m_start, true);
    m_start = location;
    m_targets = targetsAt(location);
    const QQuickItem* focused = m_backstage.window().activeFocusItem();
    // Editing goes on only when the topmost target is the parent of the focused field, as for a
    // second tap in the same box.
    if (m_targets.empty() || !focused || focused->parentItem() != &m_targets.front().state()->item)
        endEditing();
    m_scrollers = scrollersAround(m_targets);
    for (const auto targets = m_targets; const Node& target : targets)
        deliver(target, Phase::Began, location);
}

void TouchRouter::move(Point location)
{
    for (const Node& scroller : std::vector(m_scrollers)) {
        if (!scroller || !scrollerOf(scroller).wantsDrag(location - m_start, dragThreshold))
            continue;
        // The order matters: end() empties m_dragged, so the scroller is noted after it, and a
        // handler told of the cancelling may have removed the scroller, so it is tested again. The
        // drag begins at m_start, so that the travel spent on the threshold is not lost.
        end(location, true);
        if (scroller) {
            m_dragged = scroller;
            scrollerOf(scroller).beginDrag(scroller.fromScene(m_start));
        }
        break;
    }
    if (m_dragged)
        scrollerOf(m_dragged).drag(m_dragged.fromScene(location));
    for (const auto targets = m_targets; const Node& target : targets)
        deliver(target, Phase::Moved, location);
}

void TouchRouter::end(Point location, bool cancelled)
{
    m_scrollers.clear();
    if (const Node dragged = std::exchange(m_dragged, {}))
        scrollerOf(dragged).endDrag();
    // A finger that has not moved taps what it pressed, even where that slid on from under it, as the controls of a
    // scene that has just come in do.
    const bool still = QLineF(m_start, location).length() <= dragThreshold;
    for (const Node& target : std::exchange(m_targets, {})) {
        // Testing a node against its own centre leaves the finger's place out and asks only
        // whether the node is still present, enabled and open to touches.
        const bool taps = covers(target, location) || (still && covers(target, target.toScene(target.centre())));
        deliver(target, !cancelled && taps ? Phase::Ended : Phase::Cancelled, location);
    }
}

void TouchRouter::turnWheel(Point location, QPoint angle)
{
    for (const Node& scroller : scrollersAround(targetsAt(location))) {
        // Turned away from the user, a wheel gives a positive angle, which must make the offset
        // smaller. A scroller with nothing to scroll declines, and the next one out is asked.
        if (scrollerOf(scroller).turnWheel(-(angle.y() + angle.x())))
            return;
    }
}

void TouchRouter::deliver(const Node& node, Phase phase, Point location)
{
    // A node that was disabled under the finger must still let go.
    if (!node || (!node.isEnabled() && phase != Phase::Cancelled))
        return;
    react(node, phase, location, covers(node, location));
    // The node is tested again because a listener called by react() may have removed it.
    if (const TouchHandler handler = node ? node.state()->touchHandler : nullptr)
        handler({phase, location, m_start});
}

bool TouchRouter::covers(const Node& node, Point location) const
{
    const bool present = node.isShown() || (node.isOnStage() && node.state()->touchableWhenHidden);
    // A pressed button shrinks; a finger on its very edge has not left it.
    const double slack = dragThreshold;
    // With a slack of 10, a node of 100 by 40 is covered from -10 to 110 across and from -10 to 50
    // up.
    return present && node.isEnabled() && node.isTouchEnabled() &&
           Rect({}, node.size()).adjusted(-slack, -slack, slack, slack).contains(node.fromScene(location));
}

Point TouchRouter::fromWindow(QPointF windowPoint) const
{
    const QPointF inRoot = m_backstage.root().mapFromScene(windowPoint);
    return {inRoot.x(), m_backstage.root().height() - inRoot.y()};
}

} // namespace quorvel
