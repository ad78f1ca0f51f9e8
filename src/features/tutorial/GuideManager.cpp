/*
 * Holds the script of the tutorial as a table of hints and gives them out strictly one step at a
 * time. next looks the hint up and passes it to the m_show callback, which in GuideScene starts
 * the wait before it appears. The scene compares against the same step numbers, so the two have to
 * change together.
 */
#include "features/tutorial/GuideManager.h"

#include "core/Logger.h"

#include <array>

namespace quorvel {
namespace {

constexpr Millis quick = 200ms;

// Steps 1 to 4 lead with the hand alone; from step 6 each one arms the control that the hand sits on.
const std::array hints{
    Hint{.step = 1, .time = 1s, .handshow = true, .handTouch = true, .handPoint = {0, 0}},
    Hint{.step = 2, .tip = 1, .desPoint = {300, 100}, .handshow = true, .handTouch = true, .handPoint = {-113, 90}},
    Hint{.step = 3, .tip = 2, .desPoint = {-320, 150}, .handshow = true, .handTouch = true, .handPoint = {50, 85}},
    Hint{.step = 4, .tip = 3, .desPoint = {290, 130}, .handshow = true, .handPoint = {0, 0}},
    Hint{.step = 6, .time = quick, .handshow = true, .anchor = HintAnchor::Call, .rate = 270},
    Hint{.step = 7, .time = quick, .tip = 4, .desPoint = {320, -10}, .handshow = true, .anchor = HintAnchor::See},
    Hint{.step = 8,
         .time = quick,
         .tip = 5,
         .desPoint = {-280, -60},
         .handshow = true,
         .anchor = HintAnchor::Raise,
         .rate = 180},
    Hint{.step = 9, .time = quick, .tip = 5, .desPoint = {-280, -60}, .handshow = true, .anchor = HintAnchor::TopRaise},
    Hint{.step = 10,
         .time = quick,
         .tip = 6,
         .desPoint = {320, -20},
         .handshow = true,
         .anchor = HintAnchor::Compare,
         .rate = 270},
    Hint{.step = 11, .time = quick, .handshow = true, .anchor = HintAnchor::SeatFive},
    Hint{.step = 12,
         .time = 2s,
         .tip = 7,
         .desPoint = {330, -80},
         .handshow = true,
         .anchor = HintAnchor::FollowAll,
         .rate = 270},
};

} // namespace

Hint getNextdata(int step)
{
    for (const Hint& hint : hints) {
        if (hint.step == step)
            return hint;
    }
    // Step 5 has no entry: the scene then gets a hint that sets nothing but its number, and still
    // clears the hint before it.
    return {.step = step};
}

bool GuideManager::next(int step)
{
    // After step 3 just 4 is taken, so a second request for 4 is refused instead of showing the
    // hint again.
    if (step != m_step + 1) {
        m_log.w("tutorial: step", step, "refused after step", m_step);
        return false;
    }
    m_step = step;
    m_show(getNextdata(step));
    return true;
}

} // namespace quorvel
