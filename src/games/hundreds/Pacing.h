// What paces the table on the clock: the two countdowns, the queue of other players' chips and the settlement's steps.
#pragma once

#include "base/Clock.h"
#include "games/hundreds/Records.h"

#include <deque>

namespace quorvel::hundreds {

// Reports the seconds left when it starts and once a second after that, down to 0.
class Countdown : Lifetime {
public:
    Countdown(Clock& clock, Owner parent, std::function<void(int)> show, Callback ended = {});

    void start(int seconds);
    void stop() { m_timer.cancel(); }

private:
    void tick();

    Clock& m_clock;
    std::function<void(int)> m_show;
    Callback m_ended;
    Timer m_timer;
    int m_TimeCount = 0;
};

struct QueuedChip {
    Uid uid = 0;
    Chips betNum = 0;
    // The point it flies from.
    int seatid = crowdPoint;
    Area area;
};

// Spreads a burst of other players' bets over the following frames. Chips that come while it is stopped wait.
class ChipQueue : Lifetime {
public:
    using Batch = std::vector<QueuedChip>;

    ChipQueue(Clock& clock, Owner parent, std::function<void(const Batch&)> fly)
        : Lifetime(std::move(parent)), m_clock(clock), m_fly(std::move(fly))
    {}

    void push(const QueuedChip& chip);
    void ChipsPoltSch();
    // Also drops what is waiting.
    void closeChipSch();

private:
    void awaitFrame();

    Clock& m_clock;
    std::function<void(const Batch&)> m_fly;
    std::deque<QueuedChip> m_ChipsPlot;
    Timer ChipsSch;
    bool m_running = false;
};

// Starts each step of a settlement at the first half-second poll after the step before it has ended.
class SettlementQueue : Lifetime {
public:
    using Step = TableCfg::GameEndAnimation;
    // The step calls `done` when its effect has ended.
    using Player = std::function<void(Step step, Callback done)>;

    SettlementQueue(Clock& clock, Owner parent, Player play)
        : Lifetime(std::move(parent)), m_clock(clock), m_play(std::move(play))
    {}

    // Appends the settlement's steps to those still waiting and starts the polls afresh.
    void push(const Settlement& settlement);
    // The running step plays to its end, but nothing waits for it or follows it.
    void clear();
    bool polling() const { return m_SchGame.active(); }

private:
    void AnimationManager();
    void playAnimation();

    Clock& m_clock;
    Player m_play;
    std::deque<Step> m_AnimationList;
    bool m_GameEndAnimationing = false;
    Timer m_SchGame;
    Lifetime m_step;
};

} // namespace quorvel::hundreds
