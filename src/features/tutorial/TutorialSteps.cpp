#include "features/tutorial/TutorialSteps.h"

#include "core/Logger.h"

#include <array>

namespace quorvel {
namespace {

constexpr Millis quick = 200ms;

// Steps 1 to 4 lead with the hand alone; from step 6 each one arms the control that the hand sits on.
//
// Every tip stands clear of the seats: those on the right lie below the plate of seat 5, the one on the left between
// seat 2 and the pot. The hand of steps 2 and 3 points at the pot's lines from beside them, so that they stay
// readable, and the one in the middle of the table hangs low enough not to bounce onto the round line. On a control the
// hand points at its edge from outside: from above on the action bar, whose neighbours leave no room at the sides, and
// from the left on the raise column, which stands under the plate of seat 5.
const std::array hints{
    Hint{.step = 1, .time = 1s, .handshow = true, .handTouch = true, .handPoint = {0, -16}},
    Hint{.step = 2, .tip = 1, .desPoint = {300, -40}, .handshow = true, .handTouch = true, .handPoint = {-170, 102}},
    Hint{.step = 3, .tip = 2, .desPoint = {-195, 0}, .handshow = true, .handTouch = true, .handPoint = {120, 68}},
    Hint{.step = 4, .tip = 3, .desPoint = {340, -40}, .handshow = true, .handPoint = {0, -16}},
    Hint{.step = 6, .time = quick, .handshow = true, .anchor = HintAnchor::Call},
    Hint{.step = 7, .time = quick, .tip = 4, .desPoint = {320, -40}, .handshow = true, .anchor = HintAnchor::See},
    Hint{.step = 8, .time = quick, .tip = 5, .desPoint = {240, -40}, .handshow = true, .anchor = HintAnchor::Raise},
    Hint{.step = 9,
         .time = quick,
         .tip = 5,
         .desPoint = {240, -40},
         .handshow = true,
         .anchor = HintAnchor::TopRaise,
         .rate = 270},
    Hint{.step = 10, .time = quick, .tip = 6, .desPoint = {320, -40}, .handshow = true, .anchor = HintAnchor::Compare},
    Hint{.step = 11, .time = quick, .handshow = true, .anchor = HintAnchor::SeatFive},
    Hint{.step = 12, .time = 2s, .tip = 7, .desPoint = {330, -80}, .handshow = true, .anchor = HintAnchor::FollowAll},
};

} // namespace

Hint getNextdata(int step)
{
    for (const Hint& hint : hints) {
        if (hint.step == step)
            return hint;
    }
    return {.step = step};
}

bool TutorialSteps::next(int step)
{
    if (step != m_step + 1) {
        m_log.w("tutorial: step", step, "refused after step", m_step);
        return false;
    }
    m_step = step;
    m_show(getNextdata(step));
    return true;
}

} // namespace quorvel
