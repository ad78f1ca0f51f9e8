// One action being played on one node.
#pragma once

#include "base/Clock.h"
#include "stage/Action.h"

#include <QMetaObject>

#include <optional>

namespace quorvel {

class Performance;

// The running form of an Action.
class Step {
public:
    struct Wait {
        // Until something ends or is called.
        Millis time;
        // Whether frames are needed meanwhile.
        bool moving;
    };

    virtual ~Step() = default;
    // Once finished, the part of `elapsed` that it did not need, so that a chain keeps exact time.
    virtual std::optional<Millis> advance(const Performance& performance, Millis elapsed) = 0;
    virtual Wait wait() const = 0;
    // Whether it repeats for ever: the motion of a still screen, which needs no more than a modest rate of frames.
    virtual bool endless() const { return false; }
    // Whether what it plays now moves slowly enough for the ambient rate. What is endless does.
    virtual bool unhurried() const { return endless(); }
};

// It sleeps through delays, and wakes for each frame of a tween and at the exact end of every step. Endless and
// unhurried motion wakes at the ambient rate only, all of it on the same beat. Endless motion does not wake at all
// while the window is hidden, and stands still while its own node is hidden, until the node is shown again.
class Performance {
public:
    // Twenty frames a second: a sway, a slide across a pill or a draining clock looks as smooth at that rate on a
    // phone, and every frame drawn on a screen where nothing else happens is the player's battery.
    static constexpr Millis ambientFrame = 50ms;
    // How often hidden endless motion looks whether the window is back.
    static constexpr Millis hiddenLook = 250ms;

    static void start(NodeState& state, const Action& action, int tag);
    Performance(NodeState& state, const Action& action, int tag);
    ~Performance();
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    const Node& node() const { return m_node; }
    int tag() const { return m_tag; }
    bool isStopped() const { return m_stopped; }

    void pause();
    void resume();
    void stop();

private:
    void sleep(Millis time);
    void wake();
    void pauseUntilShown();

    NodeState& m_state;
    Node m_node;
    Clock& m_clock;
    std::unique_ptr<Step> m_step;
    int m_tag;
    Timer m_timer;
    // Empty while paused.
    std::optional<Millis> m_advancedAt;
    Millis m_playedBeforePause{0};
    bool m_stopped = false;
    bool m_ambient = false;
    QMetaObject::Connection m_untilShown;
};

} // namespace quorvel
