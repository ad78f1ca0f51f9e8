/*
 * Plays an action on a node by waking on the stage's clock. The node's list owns each performance;
 * resume sets the timer, wake advances the step by the time played, and sleep sets the next wake.
 * Pausing banks unplayed time, and stopping leaves the list.
 */
#include "stage/quick/Performance.h"

#include "stage/Stage.h"
#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

namespace quorvel {

void Performance::start(NodeState& state, const Action& action, int tag)
{
    state.performances.push_back(std::make_shared<Performance>(state, action, tag));
    if (state.item.window())
        state.performances.back()->resume();
}

Performance::Performance(NodeState& state, const Action& action, int tag)
    : m_state(state), m_node(&state), m_clock(m_node.stage()->clock()), m_step(action.start({})), m_tag(tag),
      m_ambient(m_step->endless())
{}

Performance::~Performance()
{
    QObject::disconnect(m_untilShown);
}

void Performance::pause()
{
    QObject::disconnect(m_untilShown);
    // Paused 10 ms after the last advance and woken 3 ms after resuming, the step advances by 13.
    if (const auto since = std::exchange(m_advancedAt, std::nullopt))
        m_playedBeforePause += m_clock.now() - *since;
    m_timer.cancel();
}

void Performance::resume()
{
    if (m_advancedAt)
        return;
    m_advancedAt = m_clock.now();
    sleep(0ms);
}

void Performance::stop()
{
    m_stopped = true;
    QObject::disconnect(m_untilShown);
    m_timer.cancel();
    // This may release the last owner, so nothing may touch the object afterwards.
    std::erase_if(m_state.performances, [this](const auto& each) { return each.get() == this; });
}

void Performance::sleep(Millis time)
{
    m_timer.cancel();
    m_timer = m_clock.after(m_state.lifetime, time, [this] { wake(); });
}

void Performance::wake()
{
    // A step may stop this very performance.
    const auto self = *std::ranges::find(m_state.performances, this, &std::shared_ptr<Performance>::get);
    // Time goes on counting here, and the next advance covers it; pauseUntilShown leaves hidden
    // time out.
    if (m_ambient && m_state.backstage.isHidden())
        return sleep(hiddenLook);
    if (m_ambient && !m_state.item.isVisible())
        return pauseUntilShown();
    const Millis now = m_clock.now();
    const Millis elapsed = now - *std::exchange(m_advancedAt, now) + std::exchange(m_playedBeforePause, 0ms);
    const bool finished = m_step->advance(*this, elapsed).has_value();
    if (m_stopped)
        return;
    if (finished) {
        // If the step paused its own performance, neither branch runs and resume() starts it
        // again.
        stop();
    } else if (m_advancedAt) {
        const auto [time, moving] = m_step->wait();
        const Millis left = time - (m_clock.now() - now);
        // Unhurried steps wake on shared multiples of ambientFrame: were it 50 ms, a clock at 1030
        // would wait 20.
        const Millis frame = m_step->unhurried() ? ambientFrame - Millis(m_clock.now().count() % ambientFrame.count())
                                                 : m_clock.untilNextFrame();
        sleep(moving ? std::min(left, frame) : left);
    }
}

void Performance::pauseUntilShown()
{
    pause();
    // Qt tells each item whose own visibility or an ancestor's has changed.
    m_untilShown = QObject::connect(&m_state.item, &QQuickItem::visibleChanged, [this] {
        if (m_state.item.isVisible())
            resume();
    });
}

} // namespace quorvel
