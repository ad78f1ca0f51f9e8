// The ring that drains around the head of the player on turn, with the dot that rides its end.
#pragma once

#include "stage/Animation.h"
#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {

// Runs from the moment it is added, centred on its position. Whoever made it removes it when it reports its end.
class TurnRing : public View {
public:
    static constexpr Millis fullTurn = 15s;

    struct Listeners {
        // At three quarters of the time, unless the ring starts red.
        Callback warning;
        Callback ended;
    };

    // The dot rides a circle of `radius` about `dotCentre`, which is measured from the ring's own centre. A time of 0
    // or less is a full turn.
    TurnRing(Stage& stage, const QString& picture, double radius, Point dotCentre, Millis time, Listeners listeners);

    double percent() const { return m_arc.percent(); }
    QColor color() const { return m_arc.tint(); }
    // Ring and dot stay where they are, and nothing more is reported.
    void freeze() const { m_arc.stopAllActions(); }

private:
    void placeDot() const;

    double m_radius;
    Point m_dotCentre;
    RadialProgress m_arc;
    Animation m_dot;
};

} // namespace quorvel
