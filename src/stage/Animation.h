// Named animations and particles.
#pragma once

#include "stage/Node.h"

namespace quorvel {

// An entry of the tables in res/animations (see docs/screens.md): a kind of motion, configured, with named movements
// of fixed lengths. It has no size and plays around its position.
class Animation : public Node {
public:
    using Node::Node;
    static Animation make(Stage& stage, const QString& name);
    static bool exists(Stage& stage, const QString& name);
    // Compiles its kind ahead of the first use.
    static void preload(Stage& stage, const QString& name);

    // Once or in a loop, as the table says.
    void play(const QString& movement) const;
    // The end is always reported, even for a movement that is missing, unless the animation is stopped first.
    void playOnce(const QString& movement, Callback completed = {}) const;
    void playOnceAndRemove(const QString& movement, Callback completed = {}) const;
    void loop(const QString& movement) const;
    void stop() const;

    bool isPlaying() const;
    // The movement played last.
    QString movement() const { return get("movement").toString(); }
    Millis lengthOf(const QString& movement) const;
};

struct ParticleBurst {
    QString picture;
    int count = 24;
    double size = 24;
    Millis life = 900ms;
    // Particles leave one after another over this time.
    Millis emission = 0ms;
    // Points a second, in degrees counter-clockwise from the right, give or take the spread.
    double speed = 260;
    double direction = 90;
    double spread = 180;
    double gravity = -300;
    quint32 seed = 1;
};

// Plays the burst around its position, then removes itself.
class Particles : public Node {
public:
    using Node::Node;
    static Particles make(Stage& stage, const ParticleBurst& burst);
};

} // namespace quorvel
