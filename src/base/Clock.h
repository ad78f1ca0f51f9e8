// The one source of time: timers, time-outs, actions and animations all run on it.
#pragma once

#include "base/Registration.h"
#include "base/Types.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <optional>

namespace quorvel {

using Timer = Registration;

// Timers that fall due together fire in the order in which they were set.
class Clock {
public:
    virtual ~Clock() = default;

    // Steady time since the clock was made.
    virtual Millis now() const = 0;
    virtual QDateTime wallTime() const = 0;

    // Never calls at once: a delay of zero means "as soon as the current callback has returned".
    Timer after(Owner owner, Millis delay, Callback callback);
    Timer every(Owner owner, Millis period, Callback callback);
    // Once, when the next picture of something that moves is due.
    Timer nextFrame(Owner owner, Callback callback);
    Millis untilNextFrame() const { return nextFrameTime() - now(); }

protected:
    std::optional<Millis> nextDue();
    void fireNext();

private:
    struct Entry : Registration::Entry {
        Callback callback;
        Millis period{0};
    };

    virtual Millis nextFrameTime() const = 0;
    virtual void scheduleChanged() {}
    Timer add(Millis due, Entry entry);

    std::multimap<Millis, std::shared_ptr<Entry>> m_queue;
};

// Real time, driven by Qt's event loop. It sleeps while no timer is due.
class SystemClock final : public Clock {
public:
    SystemClock();

    Millis now() const override;
    QDateTime wallTime() const override;

private:
    Millis nextFrameTime() const override;
    void scheduleChanged() override;
    void fireDue();

    QElapsedTimer m_elapsed;
    QTimer m_alarm;
};

// Time that passes only when a test says so.
class ManualClock final : public Clock {
public:
    Millis now() const override { return m_now; }
    QDateTime wallTime() const override { return m_wallStart.addMSecs(m_now.count()); }

    // Fires every timer due on the way, each at its own time.
    void advance(Millis span);
    void setWallTime(const QDateTime& time) { m_wallStart = time.addMSecs(-m_now.count()); }
    // Long runs go faster with fewer frames. Actions still begin and end at their exact times.
    void setFrameInterval(Millis interval) { m_frameInterval = interval; }
    // Runs before time moves on and at the end of an advance: the place to let sockets deliver what was sent.
    void setSettler(Callback settler) { m_settler = std::move(settler); }

private:
    Millis nextFrameTime() const override;

    Millis m_now{0};
    Millis m_frameInterval{20};
    QDateTime m_wallStart{QDate(2026, 3, 14), QTime(12, 0)};
    Callback m_settler;
};

} // namespace quorvel
