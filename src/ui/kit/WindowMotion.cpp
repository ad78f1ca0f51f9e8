/*
 * Slides and scales windows with tagged actions. Each public function checks its own tag, sets the
 * starting state where it needs one, and hands the motion to `play`, which clears the tag and
 * reports at the end.
 */
#include "ui/kit/WindowMotion.h"

#include "stage/Action.h"
#include "stage/Stage.h"

namespace quorvel {
namespace {

enum ActionTag { MovingOut = 7001, MovingIn, FadingOut, FadingIn };

bool isFree(const Node& window, ActionTag tag)
{
    return window && !window.hasActions(tag);
}

void play(const Node& window, ActionTag tag, const Action& motion, Callback done)
{
    // The tag is given up first, so that the callback may start the same motion again.
    const auto finish = [window, tag, done = std::move(done)] {
        // Copied to the stack because stopping the actions may destroy this very closure.
        const Callback report = done;
        window.stopActions(tag);
        if (report)
            report();
    };
    window.run(sequence(motion, call(finish)), tag);
}

Point screenAway(const Node& window, WindowSide side)
{
    const Size screen = window.stage()->visibleSize();
    const double sign = side == WindowSide::Top || side == WindowSide::Right ? 1 : -1;
    // Relies on the order of the enum. On a screen of 1000 by 600, Bottom gives (0, -600) and
    // Right gives (1000, 0).
    return sign * (side <= WindowSide::Bottom ? Point(0, screen.height()) : Point(screen.width(), 0));
}

} // namespace

void moveOutWindow(const Node& window, WindowSide towards, Callback done)
{
    if (isFree(window, MovingOut))
        play(window, MovingOut, moveBy(300ms, screenAway(window, towards)), std::move(done));
}

void moveInWindow(const Node& window, Point target, WindowSide from, Callback done)
{
    if (!isFree(window, MovingIn))
        return;
    // Comes after the check, so that an ignored call does not make a moving window jump.
    window.setPosition(target + screenAway(window, from));
    play(window, MovingIn, moveTo(300ms, target), std::move(done));
}

void fadeOutWindow(const Node& window, Callback done)
{
    if (isFree(window, FadingOut))
        play(window, FadingOut, scaleTo(200ms, 0.3), std::move(done));
}

void fadeInWindow(const Node& window, Callback done)
{
    if (!isFree(window, FadingIn))
        return;
    window.setScale(0.5);
    play(window, FadingIn, sequence(scaleTo(250ms, 1.05), scaleTo(50ms, 1)), std::move(done));
}

} // namespace quorvel
