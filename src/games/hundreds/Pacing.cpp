/*
 * Paces the table with timers that belong to an owner: a countdown ticks by the second, queued
 * chips leave by the frame, and settlement steps start on a poll.
 */
#include "games/hundreds/Pacing.h"

namespace quorvel::hundreds {

namespace {

// Seven waiting chips leave as 3, 3 and 1 over three frames.
constexpr size_t chipsPerFrame = 3;
constexpr Millis pollPeriod = 500ms;

} // namespace

Countdown::Countdown(Clock& clock, Owner parent, std::function<void(int)> show, Callback ended)
    : Lifetime(std::move(parent)), m_clock(clock), m_show(std::move(show)), m_ended(std::move(ended))
{}

void Countdown::start(int seconds)
{
    // From 2 it shows 2, 1, 0 and ends with the 0; from 0 it ends one second later.
    m_TimeCount = std::max(seconds, 0);
    m_show(m_TimeCount);
    stop();
    m_timer = m_clock.every(owner(), 1s, [this] { tick(); });
}

void Countdown::tick()
{
    if (m_TimeCount > 0)
        m_show(--m_TimeCount);
    if (m_TimeCount > 0)
        return;
    // Stopped before the callback, which may therefore start the countdown again.
    stop();
    if (m_ended)
        m_ended();
}

void ChipQueue::push(const QueuedChip& chip)
{
    m_ChipsPlot.push_back(chip);
    awaitFrame();
}

void ChipQueue::ChipsPoltSch()
{
    m_running = true;
    awaitFrame();
}

void ChipQueue::closeChipSch()
{
    m_running = false;
    m_ChipsPlot.clear();
    ChipsSch.cancel();
}

void ChipQueue::awaitFrame()
{
    // Keeps at most one frame pending.
    if (!m_running || m_ChipsPlot.empty() || ChipsSch.active())
        return;
    ChipsSch = m_clock.nextFrame(owner(), [this] {
        // Cleared first, or awaitFrame could take this frame for a pending one.
        ChipsSch = {};
        const auto end = m_ChipsPlot.begin() + std::min(chipsPerFrame, m_ChipsPlot.size());
        const Batch batch(m_ChipsPlot.begin(), end);
        m_ChipsPlot.erase(m_ChipsPlot.begin(), end);
        m_fly(batch);
        awaitFrame();
    });
}

void SettlementQueue::push(const Settlement& settlement)
{
    m_AnimationList.insert(m_AnimationList.end(), {Step::GameEnd, Step::SeeCard, Step::Chips, Step::Win});
    if (settlement.bigColor)
        m_AnimationList.push_back(Step::ColorPlot);
    if (settlement.bigWinner)
        m_AnimationList.push_back(Step::BigWin);
    AnimationManager();
}

void SettlementQueue::clear()
{
    m_AnimationList.clear();
    m_GameEndAnimationing = false;
    // A late done from the old step must not release a newer one.
    m_step.renew();
}

void SettlementQueue::AnimationManager()
{
    m_SchGame.cancel();
    m_SchGame = m_clock.every(owner(), pollPeriod, [this] { playAnimation(); });
}

void SettlementQueue::playAnimation()
{
    if (m_GameEndAnimationing)
        return;
    if (m_AnimationList.empty())
        return m_SchGame.cancel();

    const Step step = m_AnimationList.front();
    m_AnimationList.pop_front();
    // Set before playing, because a step may call done immediately.
    m_GameEndAnimationing = true;
    m_step.renew();
    m_play(step, m_step.owner().guard([this] { m_GameEndAnimationing = false; }));
}

} // namespace quorvel::hundreds
