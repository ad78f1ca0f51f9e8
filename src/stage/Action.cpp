/*
 * Builds the animations that play on a node. An `Action` is a recipe that can be started again and
 * again, and its start makes a fresh `Step` that holds the progress of one playing. A step is
 * advanced by the time elapsed and returns nothing while it needs more, or the time it did not use
 * once it is done; containers use that leftover to line up what follows. The easing curve travels
 * from `start` through the containers down to the tweens, unless `ease` replaces it on the way. A
 * tween reads the node's starting state at its first advance, not when it is built.
 */
#include "stage/Action.h"

#include "stage/Widgets.h"
#include "stage/quick/NodeState.h"
#include "stage/quick/Performance.h"

#include <cmath>

namespace quorvel {
namespace {

using Leftover = std::optional<Millis>;
using Beginning = std::function<Progression(const Node&)>;

// A tween, or without a beginning a plain wait.
class Timed final : public Step {
public:
    // A negative duration counts as zero; otherwise the leftover would come out longer than the
    // time handed in.
    Timed(Millis duration, Beginning begin, const QEasingCurve& curve)
        : m_duration(std::max(duration, 0ms)), m_begin(std::move(begin)), m_curve(curve)
    {}

    Leftover advance(const Performance& performance, Millis elapsed) override
    {
        // The beginning runs once, at the first advance, so in a chain it sees the node as the
        // earlier actions left it. An instant's beginning returns an empty progression, which
        // leaves nothing to apply below.
        if (m_begin)
            m_apply = std::exchange(m_begin, {})(performance.node());
        m_played += elapsed;
        const bool finished = m_played >= m_duration;
        // The end is given as exactly 1, whatever the curve yields there; `scaleTo` and `blink`
        // compare with it. A zero duration is finished at once, so the division is never by zero.
        if (m_apply)
            m_apply(finished ? 1 : m_curve.valueForProgress(double(m_played.count()) / double(m_duration.count())));
        // With a duration of 100ms, 90ms played and 30ms more elapsed, 20ms go back for the next
        // step.
        return finished ? Leftover(m_played - m_duration) : std::nullopt;
    }

    // Without a progression nothing changes on the node until the time is up, so a delay reports
    // that it is not moving.
    Wait wait() const override { return {m_duration - m_played, bool(m_apply)}; }

private:
    Millis m_duration;
    Beginning m_begin;
    QEasingCurve m_curve;
    Progression m_apply;
    Millis m_played{0};
};

// Plays the actions in turn, a number of rounds or for ever.
class Chain final : public Step {
public:
    Chain(std::vector<Action> actions, std::optional<int> rounds, const QEasingCurve& curve)
        : m_actions(std::move(actions)), m_rounds(rounds), m_curve(curve)
    {}

    Leftover advance(const Performance& performance, Millis elapsed) override
    {
        Leftover atRoundStart;
        while (!performance.isStopped()) {
            if (!m_current) {
                // `m_started` counts starts over all rounds: with 3 actions and 2 rounds, the
                // sixth start makes 6 / 3 = 2 and the chain ends. The signed comparison makes a
                // zero or negative number of rounds end at once, and the empty check comes first
                // because the division needs a size.
                if (m_actions.empty() || (m_rounds && std::cmp_greater_equal(m_started / m_actions.size(), *m_rounds)))
                    return elapsed;
                // An endless round that takes no time would never give the frame back.
                if (!m_rounds && m_started % m_actions.size() == 0 && std::exchange(atRoundStart, elapsed) == elapsed)
                    break;
                // Each turn starts a new step, so a relative action goes on from where the last
                // round left the node.
                m_current = m_actions[m_started++ % m_actions.size()].start(m_curve);
            }
            const Leftover leftover = m_current->advance(performance, elapsed);
            if (!leftover)
                break;
            // One call can finish several steps: of three 100ms steps given 250ms, the first
            // passes on 150ms, the second 50ms, and the third plays those 50ms.
            elapsed = *leftover;
            m_current.reset();
        }
        return std::nullopt;
    }

    // There is no current step before the first advance or after an endless round that took no
    // time.
    Wait wait() const override { return m_current ? m_current->wait() : Wait{1s, true}; }
    bool endless() const override { return !m_rounds; }
    // An endless chain may always keep to the ambient beat; a finite one only while the action it
    // is playing may.
    bool unhurried() const override { return !m_rounds || (m_current && m_current->unhurried()); }

private:
    std::vector<Action> m_actions;
    std::optional<int> m_rounds;
    QEasingCurve m_curve;
    size_t m_started = 0;
    std::unique_ptr<Step> m_current;
};

// Plays the actions side by side, and is done when the longest of them is.
class Together final : public Step {
public:
    Together(const std::vector<Action>& actions, const QEasingCurve& curve)
    {
        for (const Action& action : actions)
            m_steps.push_back(action.start(curve));
    }

    Leftover advance(const Performance& performance, Millis elapsed) override
    {
        // The step that ends last leaves the least: steps of 100ms and 60ms given 110ms leave 10ms
        // and 50ms, so 10ms go back. With no steps the whole time does.
        Millis leftover = elapsed;
        for (auto& step : m_steps) {
            // An effect of the step before may have stopped the performance, and the remaining
            // steps must then not touch the node.
            if (performance.isStopped())
                return std::nullopt;
            if (const Leftover unused = step->advance(performance, elapsed)) {
                leftover = std::min(leftover, *unused);
                step.reset();
            }
        }
        // Finished steps are only emptied inside the loop, which erasing would upset. They leave
        // here because `wait` and `unhurried` dereference each entry.
        std::erase(m_steps, nullptr);
        return m_steps.empty() ? Leftover(leftover) : std::nullopt;
    }

    Wait wait() const override
    {
        Wait soonest{Millis::max(), false};
        for (const auto& step : m_steps) {
            const Wait next = step->wait();
            soonest = {std::min(soonest.time, next.time), soonest.moving || next.moving};
        }
        return soonest;
    }
    bool unhurried() const override
    {
        // One hurried step holds the whole group to its pace. The empty check is needed since
        // `all_of` is true of nothing.
        return !m_steps.empty() && std::ranges::all_of(m_steps, [](const auto& step) { return step->unhurried(); });
    }

private:
    std::vector<std::unique_ptr<Step>> m_steps;
};

// Another step, woken on the ambient beat only.
class Unhurried final : public Step {
public:
    explicit Unhurried(std::unique_ptr<Step> step) : m_step(std::move(step)) {}

    Leftover advance(const Performance& performance, Millis elapsed) override
    {
        return m_step->advance(performance, elapsed);
    }
    Wait wait() const override { return m_step->wait(); }
    bool endless() const override { return m_step->endless(); }
    bool unhurried() const override { return true; }

private:
    std::unique_ptr<Step> m_step;
};

Action chain(std::vector<Action> actions, std::optional<int> rounds)
{
    // The actions are copied into each step, so the recipe stays whole for the next start. The
    // curve is handed to each action: easing a sequence eases every tween in it separately, not
    // the sequence as a whole.
    return Action([actions = std::move(actions), rounds](const QEasingCurve& curve) {
        return std::make_unique<Chain>(actions, rounds, curve);
    });
}

Action instant(std::function<void(const Node&)> effect)
{
    // The effect runs as the beginning of a tween of no length, so it happens once and passes on
    // all the elapsed time.
    return tweenFrom(0ms, [effect = std::move(effect)](const Node& node) {
        effect(node);
        return Progression();
    });
}

Point between(Point from, Point to, double share)
{
    return {std::lerp(from.x(), to.x(), share), std::lerp(from.y(), to.y(), share)};
}

Progression jumping(const Node& node, Point target, double height, int jumps)
{
    return [node, from = node.position(), target, height, jumps](double share) {
        // Each jump is a parabola that peaks at `height` halfway. With 2 jumps, a share of 0.25
        // gives 0.5 and the full height, and 0.5 gives 0, back on the line. At share 1 the
        // remainder is 0, so the node lands on the target.
        const double inJump = std::fmod(share * jumps, 1);
        node.setPosition(between(from, target, share) + Point(0, height * 4 * inJump * (1 - inJump)));
    };
}

Progression rotating(const Node& node, double degrees)
{
    return [node, from = node.rotation(), degrees](double share) { node.setRotation(from + degrees * share); };
}

} // namespace

std::unique_ptr<Step> Action::start(const QEasingCurve& curve) const
{
    return (*m_factory)(curve);
}

Action tweenFrom(Millis duration, Beginning begin)
{
    // `begin` is copied for each start, since `Timed` empties its own once it has run.
    return Action([duration, begin = std::move(begin)](const QEasingCurve& curve) {
        return std::make_unique<Timed>(duration, begin, curve);
    });
}

Action tween(Millis duration, Progression apply)
{
    return tweenFrom(duration, [apply = std::move(apply)](const Node&) { return apply; });
}

Action moveTo(Millis duration, Point target)
{
    // At height 0 the jump is a straight line, however many jumps it has.
    return jumpTo(duration, target, 0);
}

Action moveBy(Millis duration, Point offset)
{
    return tweenFrom(duration, [offset](const Node& node) {
        return [node, offset, done = 0.0](double share) mutable {
            // Adds only what is new since the last call: for an offset of 100, shares of 0.25 and
            // then 0.6 add 25 and 35. Other moves made meanwhile are therefore kept, and two of
            // these played together add up.
            node.setPosition(node.position() + offset * (share - std::exchange(done, share)));
        };
    });
}

Action jumpTo(Millis duration, Point target, double height, int jumps)
{
    return tweenFrom(duration, [=](const Node& node) { return jumping(node, target, height, jumps); });
}

Action jumpBy(Millis duration, Point offset, double height, int jumps)
{
    // The target is fixed when the jump begins and the position is then set outright, so unlike
    // with `moveBy`, other moves made meanwhile are overwritten.
    return tweenFrom(duration,
                     [=](const Node& node) { return jumping(node, node.position() + offset, height, jumps); });
}

Action curveTo(Millis duration, Point control1, Point control2, Point target)
{
    return tweenFrom(duration, [=](const Node& node) {
        return [=, from = node.position()](double t) {
            const double u = 1 - t;
            // A cubic Bézier curve: halfway, the ends weigh 1/8 each and the control points 3/8
            // each.
            node.setPosition(u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 +
                             t * t * t * target);
        };
    });
}

Action scaleTo(Millis duration, double scale)
{
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Millis duration, double x, double y)
{
    return tweenFrom(duration, [x, y](const Node& node) {
        // Rasterised once for the larger end, and once more on arrival.
        node.state()->setSharpness(std::max({node.state()->sharpness(), std::abs(x), std::abs(y)}));
        return [node, x, y, from = node.state()->pose()](double share) {
            // The pose is read afresh each time and only its scale changed, so that a `turn`
            // played alongside keeps its own part.
            NodeState::Pose pose = node.state()->pose();
            pose.scaleX = std::lerp(from.scaleX, x, share);
            pose.scaleY = std::lerp(from.scaleY, y, share);
            node.state()->setPose(pose);
            if (share == 1)
                node.setScale(x, y);
        };
    });
}

Action rotateTo(Millis duration, double degrees)
{
    // The plain difference, not the shorter way round: from 350 to 10 the node turns back by 340
    // degrees.
    return tweenFrom(duration, [degrees](const Node& node) { return rotating(node, degrees - node.rotation()); });
}

Action rotateBy(Millis duration, double degrees)
{
    return tweenFrom(duration, [degrees](const Node& node) { return rotating(node, degrees); });
}

Action fadeTo(Millis duration, int opacity)
{
    return tweenFrom(duration, [opacity](const Node& node) {
        return [node, from = node.opacity(), opacity](double share) {
            node.setOpacity(qRound(std::lerp(from, opacity, share)));
        };
    });
}

Action fadeIn(Millis duration)
{
    return fadeTo(duration, 255);
}

Action fadeOut(Millis duration)
{
    return fadeTo(duration, 0);
}

Action tintTo(Millis duration, const QColor& tint)
{
    return tweenFrom(duration, [tint](const Node& node) {
        return [node, from = node.tint(), tint](double share) {
            // A curve that overshoots gives shares beyond 1: from 200 to 250, a share of 1.2 makes
            // 260, which is held to 255.
            const auto mix = [share](int a, int b) { return std::clamp(qRound(std::lerp(a, b, share)), 0, 255); };
            node.setTint({mix(from.red(), tint.red()), mix(from.green(), tint.green()), mix(from.blue(), tint.blue())});
        };
    });
}

Action blink(Millis duration, int times)
{
    return tweenFrom(duration, [times](const Node& node) {
        return [node, times, wasVisible = node.isVisible()](double share) {
            // Each blink is hidden for its first half and shown for its second. The end restores
            // the visibility found at the start, so a node that was hidden ends hidden.
            node.setVisible(share == 1 ? wasVisible : std::fmod(share * times, 1) >= 0.5);
        };
    });
}

Action progressTo(Millis duration, double percent)
{
    return tweenFrom(duration, [percent](const Node& node) {
        const Progress bar(node.state());
        return [bar, from = bar.percent(), percent](double share) { bar.setPercent(std::lerp(from, percent, share)); };
    });
}

Action turn(Millis duration, double fromDegrees, double toDegrees)
{
    return tweenFrom(duration, [=](const Node& node) {
        return [=](double share) {
            NodeState::Pose pose = node.state()->pose();
            pose.turn = std::lerp(fromDegrees, toDegrees, share);
            node.state()->setPose(pose);
        };
    });
}

Action flip(Millis duration, Callback atEdge)
{
    // At 90 and at 270 degrees a flat node is edge-on, so the callback can change what it shows
    // and the skip between them is not seen. The second half takes the remainder: 301ms splits
    // into 150 and 151.
    return sequence(turn(duration / 2, 0, 90), call(std::move(atEdge)), turn(duration - duration / 2, 270, 360));
}

Action delay(Millis duration)
{
    return tweenFrom(duration, {});
}

Action call(Callback callback)
{
    return instant([callback = std::move(callback)](const Node&) {
        if (callback)
            callback();
    });
}

Action appear()
{
    return instant(&Node::show);
}

Action vanish()
{
    return instant(&Node::hide);
}

Action removeSelf()
{
    return instant(&Node::remove);
}

Action ease(const QEasingCurve& curve, Action action)
{
    // The curve handed in is ignored, so where eases are nested the innermost one counts.
    return Action([curve, action = std::move(action)](const QEasingCurve&) { return action.start(curve); });
}

Action sequence(std::vector<Action> actions)
{
    return chain(std::move(actions), 1);
}

Action spawn(std::vector<Action> actions)
{
    return Action([actions = std::move(actions)](const QEasingCurve& curve) {
        return std::make_unique<Together>(actions, curve);
    });
}

Action repeat(int times, Action action)
{
    return chain({std::move(action)}, times);
}

Action repeatForever(Action action)
{
    return chain({std::move(action)}, std::nullopt);
}

Action unhurried(Action action)
{
    return Action([action = std::move(action)](const QEasingCurve& curve) -> std::unique_ptr<Step> {
        return std::make_unique<Unhurried>(action.start(curve));
    });
}

} // namespace quorvel
