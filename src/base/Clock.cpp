/*
 * Keeps timers in a queue sorted by due time and fires them one at a time from its front. Setting
 * a timer only queues it; the callback runs later, when a clock alternates nextDue, which clears
 * dead entries from the front, with fireNext, which runs the first live one. SystemClock does so
 * from a Qt alarm set for the earliest entry, ManualClock from within advance.
 */
#include "base/Clock.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr Millis systemFrameInterval = 16ms;
constexpr Millis longestSleep = 1h;

// Frames lie on one grid, so everything that moves is woken together.
Millis nextMultiple(Millis time, Millis interval)
{
    // The result lies strictly after the given time, even for a time on the grid: with 16 ms, both
    // 32 and 40 give 48. A frame callback that asks for the next frame therefore cannot get the
    // present one again.
    return (time / interval + 1) * interval;
}

} // namespace

Timer Clock::after(Owner owner, Millis delay, Callback callback)
{
    return add(now() + std::max(delay, 0ms), {{std::move(owner)}, std::move(callback)});
}

Timer Clock::every(Owner owner, Millis period, Callback callback)
{
    // fireNext reads a period of zero as a timer that fires once, so a repeating one needs at
    // least a millisecond.
    period = std::max(period, 1ms);
    return add(now() + period, {{std::move(owner)}, std::move(callback), period});
}

Timer Clock::nextFrame(Owner owner, Callback callback)
{
    return add(nextFrameTime(), {{std::move(owner)}, std::move(callback)});
}

Timer Clock::add(Millis due, Entry entry)
{
    // A multimap puts an equal key behind those already there, which keeps timers of one due time
    // in the order they were set.
    const auto added = m_queue.emplace(due, std::make_shared<Entry>(std::move(entry)));
    const Timer timer(added->second);
    // Only a new front entry changes when the clock must wake next.
    if (added == m_queue.begin())
        scheduleChanged();
    return timer;
}

std::optional<Millis> Clock::nextDue()
{
    // Extracted first, because destroying what a callback captured may set new timers.
    while (!m_queue.empty() && !m_queue.begin()->second->active())
        m_queue.extract(m_queue.begin());
    return m_queue.empty() ? std::nullopt : std::optional(m_queue.begin()->first);
}

// Needs a live entry at the front, so nextDue must have just returned a value. The copied pointer
// keeps the entry alive through its callback even though the queue has let go of it.
void Clock::fireNext()
{
    const auto [due, entry] = *m_queue.begin();
    m_queue.erase(m_queue.begin());
    if (entry->period == 0ms) {
        // Marked before the call, so the timer already reads as inactive inside its own callback.
        entry->cancelled = true;
    } else {
        // Beats missed while the process slept are skipped, not fired in a burst.
        m_queue.emplace(due + nextMultiple(now() - due, entry->period), entry);
    }
    // Comes last, since a repeating entry must be back in the queue by now for its callback to be
    // able to cancel it.
    entry->callback();
}

SystemClock::SystemClock()
{
    m_elapsed.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { fireDue(); });
}

Millis SystemClock::now() const
{
    return Millis(m_elapsed.elapsed());
}

QDateTime SystemClock::wallTime() const
{
    return QDateTime::currentDateTime();
}

Millis SystemClock::nextFrameTime() const
{
    return nextMultiple(now(), systemFrameInterval);
}

void SystemClock::scheduleChanged()
{
    // An overdue timer gives a sleep of zero. A far one is cut to an hour; fireDue then finds
    // nothing due and simply sets the alarm again.
    if (const auto due = nextDue())
        m_alarm.start(std::clamp(*due - now(), 0ms, longestSleep));
    else
        m_alarm.stop();
}

void SystemClock::fireDue()
{
    // The limit is fixed once, so callbacks that keep setting new timers cannot hold the event
    // loop for longer than the current millisecond lasts.
    const Millis limit = now();
    for (auto due = nextDue(); due && *due <= limit; due = nextDue())
        fireNext();
    scheduleChanged();
}

// Going from 0 by 50 with a period of 20 fires at 20 and at 40, and leaves the time at 50.
void ManualClock::advance(Millis span)
{
    const Millis end = m_now + span;
    for (;;) {
        auto due = nextDue();
        // The settler runs only when nothing more is due at the present time. It may set timers
        // itself, so the queue is asked again.
        if (m_settler && (!due || *due > m_now)) {
            m_settler();
            due = nextDue();
        }
        if (!due || *due > end)
            break;
        m_now = std::max(m_now, *due);
        fireNext();
    }
    m_now = end;
}

Millis ManualClock::nextFrameTime() const
{
    return nextMultiple(m_now, m_frameInterval);
}

} // namespace quorvel
