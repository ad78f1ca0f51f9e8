#include "features/tutorial/TutorialSteps.h"

#include "core/Logger.h"

#include <array>

namespace quorvel {
namespace {

constexpr Millis quick = 200ms;

// Steps 1 to 4 lead with the ring alone; from step 6 each one arms the control that the hand sits on.
//
// Each tip stands where its step puts it, beside what it tells of, clear of the seats, the cards and the pot. Three
// cannot: the deal's would lie on seat 5's head and plate, so it stands a little to their left; the raise's on seat
// 2's head and cards, and follow-all's on the own cards under the hand, so both stand right of the pot, over the
// empty seat, and the raise's drops a little at step 9 to leave room for the hand at the top amount.
//
// The ring of steps 2 and 3 goes round the line of the pot's plate that the tip explains, and the hand points at it
// over empty felt: at the stakes from the left, at the rounds from the pot below; from above either would lie on the
// pot or on the line above, and from the side the rounds' hand would reach the stakes. The ring in the
// middle of the table hangs low enough not to bounce onto the round line. On a control the hand points at its edge
// from outside: from above on the action bar, whose neighbours leave no room at the sides, and from the left on the
// raise column, which stands under the plate of seat 5.
const std::array hints{
    Hint{.step = 1, .time = 1s, .handshow = true, .handTouch = true, .handPoint = {0, -16}},
    Hint{.step = 2,
         .tip = 1,
         .desPoint = {300, 100},
         .handshow = true,
         .handTouch = true,
         .anchor = HintAnchor::Stakes,
         .rate = 270},
    Hint{.step = 3,
         .tip = 2,
         .desPoint = {-320, 150},
         .handshow = true,
         .handTouch = true,
         .anchor = HintAnchor::Rounds,
         .rate = 180},
    Hint{.step = 4, .tip = 3, .desPoint = {321, 130}, .handshow = true, .handPoint = {0, -16}},
    Hint{.step = 6, .time = quick, .handshow = true, .anchor = HintAnchor::Call},
    Hint{.step = 7, .time = quick, .tip = 4, .desPoint = {320, -10}, .handshow = true, .anchor = HintAnchor::See},
    Hint{.step = 8, .time = quick, .tip = 5, .desPoint = {330, -100}, .handshow = true, .anchor = HintAnchor::Raise},
    Hint{.step = 9,
         .time = quick,
         .tip = 5,
         .desPoint = {330, -130},
         .handshow = true,
         .anchor = HintAnchor::TopRaise,
         .rate = 270},
    Hint{.step = 10, .time = quick, .tip = 6, .desPoint = {320, -20}, .handshow = true, .anchor = HintAnchor::Compare},
    Hint{.step = 11, .time = quick, .handshow = true, .anchor = HintAnchor::SeatFive},
    Hint{.step = 12, .time = 2s, .tip = 7, .desPoint = {330, -100}, .handshow = true, .anchor = HintAnchor::FollowAll},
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
