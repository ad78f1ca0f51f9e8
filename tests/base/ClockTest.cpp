/*
 * Checks when timers fire, what ends them, and how a signal copes with changes made by its own
 * listeners. All but one test use a ManualClock, whose time moves only in advance(). Callbacks
 * made by note() write their label and the current time to a log, so one comparison covers which
 * ran, when and in what order.
 */
#include "base/Clock.h"
#include "base/Signal.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

struct ClockTest : ::testing::Test {
    Callback note(const std::string& what)
    {
        // The label is copied, but the time is read when the callback runs.
        return [this, what] { log.push_back(what + "@" + std::to_string(clock.now().count())); };
    }

    ManualClock clock;
    Lifetime owner;
    std::vector<std::string> log;
};

TEST_F(ClockTest, FiresEachTimerAtItsOwnTimeAndEqualsInTheOrderSet)
{
    clock.after(owner, 30ms, note("late"));
    // Set at 10 ms with no delay, "chained" is due at once, yet it queues behind "equal", which
    // was set earlier for the same time.
    clock.after(owner, 10ms, [&] { clock.after(owner, 0ms, note("chained")); });
    clock.after(owner, 10ms, note("equal"));
    clock.every(owner, 25ms, note("beat"));
    clock.advance(50ms);
    EXPECT_THAT(log, ElementsAre("equal@10", "chained@10", "beat@25", "late@30", "beat@50"));
}

TEST_F(ClockTest, TimersEndWithTheirOwnerItsParentOrARenewal)
{
    Lifetime parent;
    const Lifetime child(parent.owner());
    clock.after(child, 10ms, note("orphan"));
    clock.after(owner, 10ms, note("before renewal"));
    parent.end();
    // Renewal drops the timers set so far but leaves the owner able to take new ones.
    owner.renew();
    clock.after(owner, 10ms, note("after renewal"));
    clock.advance(1s);
    EXPECT_THAT(log, ElementsAre("after renewal@10"));
}

TEST_F(ClockTest, ARepeatingTimerCanCancelItself)
{
    Timer timer;
    // The callback captures timer by reference. It is assigned before the first beat, since
    // nothing fires until advance().
    timer = clock.every(owner, 10ms, [&] {
        note("once")();
        timer.cancel();
    });
    clock.advance(1s);
    EXPECT_THAT(log, ElementsAre("once@10"));
    EXPECT_FALSE(timer.active());
}

TEST_F(ClockTest, WhatTheSettlerDeliversIsSeenBeforeTimeMovesOn)
{
    bool inFlight = false;
    clock.setSettler([&] {
        // The exchange clears the flag, so one request gets one reply. Had time moved from 10
        // straight to 20, the reply would have come after the time-out.
        if (std::exchange(inFlight, false))
            clock.after(owner, 1ms, note("reply"));
    });
    clock.after(owner, 10ms, [&] { inFlight = true; });
    clock.after(owner, 20ms, note("time-out"));
    clock.advance(1s);
    EXPECT_THAT(log, ElementsAre("reply@11", "time-out@20"));
}

TEST(SystemClockTest, WakesForATimerSetAheadOfALaterOne)
{
    SystemClock clock;
    const Lifetime owner;
    bool fired = false;
    // This timer is still pending when the test ends and must not run then either.
    clock.after(owner, 1h, [] { FAIL(); });
    clock.after(owner, 15ms, [&] { fired = true; });
    ASSERT_TRUE(eventually([&] { return fired; }));
    EXPECT_GE(clock.now(), 15ms);
}

TEST_F(ClockTest, AListenerMayCancelAnotherAddOneOrDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<>>();
    Registration second;
    signal->listen(owner, [&] {
        // Within one round the cancelled listener is skipped, the added one is not yet heard, and
        // the third still runs although the signal is gone.
        second.cancel();
        signal->listen(owner, note("added"));
        signal.reset();
    });
    second = signal->listen(owner, note("cancelled"));
    signal->listen(owner, note("third"));
    signal->notify();
    EXPECT_THAT(log, ElementsAre("third@0"));
}

} // namespace
} // namespace quorvel
