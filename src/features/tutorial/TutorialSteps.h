// The twelve numbered steps of the tutorial and the hint that each one shows: after how long, which tip, where, and
// where the pointing hand goes.
#pragma once

#include "base/Types.h"
#include "stage/Geometry.h"

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class Logger;

// What a step points at: a line of the pot's plate that the ring goes round, or the control that the step arms and on
// which the hand sits.
enum class HintAnchor { None, Stakes, Rounds, Call, See, Raise, TopRaise, Compare, SeatFive, FollowAll };

struct Hint {
    int step = 0;
    Millis time{0};
    // 1 to 7: the tip drawn for the step.
    std::optional<int> tip;
    // Offsets from the screen's centre, y up.
    Point desPoint;
    bool handshow = false;
    // The ring itself is the tap target.
    bool handTouch = false;
    Point handPoint;
    HintAnchor anchor = HintAnchor::None;
    // Of the pointing animation, in degrees.
    double rate = 0;
};

// Step 5 and any number without a row give an empty hint.
Hint getNextdata(int step);

// The step counter of one tutorial table. It only ever moves on by one.
class TutorialSteps {
public:
    using Show = std::function<void(const Hint&)>;

    TutorialSteps(Logger& log, Show show) : m_log(log), m_show(std::move(show)) {}

    int step() const { return m_step; }
    // The table tap of step 4 moves on to step 5 without a hint.
    void setStep(int step) { m_step = step; }
    // Refused, with a log line, unless it is the next step; then hands its hint to the table.
    bool next(int step);

private:
    Logger& m_log;
    Show m_show;
    int m_step = 0;
};

} // namespace quorvel
