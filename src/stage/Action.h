// Timed changes to a node, composed so that motion reads in the order it happens.
#pragma once

#include "stage/Node.h"

#include <QEasingCurve>

#include <memory>

namespace quorvel {

class Step;

// A recipe: it can be copied, kept, and run on any number of nodes with `Node::run`.
class Action {
public:
    using Factory = std::function<std::unique_ptr<Step>(const QEasingCurve&)>;

    explicit Action(Factory factory) : m_factory(std::make_shared<const Factory>(std::move(factory))) {}
    std::unique_ptr<Step> start(const QEasingCurve& curve) const;

private:
    std::shared_ptr<const Factory> m_factory;
};

// Is given the progress from 0 to 1; the last call is always with exactly 1.
using Progression = std::function<void(double)>;

Action tween(Millis duration, Progression apply);
// For a tween that depends on the node's state at the moment it begins.
Action tweenFrom(Millis duration, std::function<Progression(const Node&)> begin);

Action moveTo(Millis duration, Point target);
// Adds to whatever else moves the node at the same time.
Action moveBy(Millis duration, Point offset);
Action jumpTo(Millis duration, Point target, double height, int jumps = 1);
Action jumpBy(Millis duration, Point offset, double height, int jumps = 1);
Action curveTo(Millis duration, Point control1, Point control2, Point target);
Action scaleTo(Millis duration, double scale);
Action scaleTo(Millis duration, double x, double y);
Action rotateTo(Millis duration, double degrees);
Action rotateBy(Millis duration, double degrees);
Action fadeTo(Millis duration, int opacity);
Action fadeIn(Millis duration);
Action fadeOut(Millis duration);
Action tintTo(Millis duration, const QColor& tint);
Action blink(Millis duration, int times);
// For the progress nodes.
Action progressTo(Millis duration, double percent);
// Turns the node about its upright axis: 90 and 270 degrees are edge-on, 0 and 360 face-on.
Action turn(Millis duration, double fromDegrees, double toDegrees);
// A card flip: edge-on, the change of face, and face-on again.
Action flip(Millis duration, Callback atEdge);

Action delay(Millis duration);
Action call(Callback callback);
Action appear();
Action vanish();
Action removeSelf();

// Applies to every tween inside the action.
Action ease(const QEasingCurve& curve, Action action);
Action sequence(std::vector<Action> actions);
// All at once; ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);
// Slow motion, such as a clock that drains over seconds, drawn at the ambient rate of endless motion rather than at
// every frame. It keeps its time and ends exactly when it would.
Action unhurried(Action action);

Action sequence(Action first, std::same_as<Action> auto... rest)
{
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

Action spawn(Action first, std::same_as<Action> auto... rest)
{
    return spawn(std::vector<Action>{std::move(first), std::move(rest)...});
}

} // namespace quorvel
