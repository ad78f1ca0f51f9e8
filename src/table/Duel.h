// The compares of the three-card tables: two seats meet in the middle under the VS banners, lightning strikes the
// loser, and the seats go home. The all-in compare brings up to four opponents against one.
#pragma once

#include "table/PerView.h"
#include "table/PlayerBase.h"

namespace quorvel {

struct Services;

using SeatWidgets = PerView<Weak<PlayerBase>>;

// How fast the two seats come together; the rest of a compare keeps one pace everywhere.
struct DuelPace {
    Millis bannersIn = 100ms;
    // Of the seat that is challenged; the challenger always takes `challengerMove`.
    Millis targetMove = 200ms;
    Millis challengerMove = 200ms;
    // From the start until the lightning.
    Millis strikeAfter = 700ms;
};

class Duel : public Lifetime {
public:
    // The seats go back to `homes`.
    Duel(Services& services, const Node& widget, const SeatWidgets& seats, const PerView<QPointF>& homes,
         DuelPace pace = {});

    // `loserIsChallenger` decides where the lightning strikes; `struck` runs when it has, and `ended` when the seats
    // are home.
    void BiPaiAnimation(int view, int target, bool loserIsChallenger, Callback loserMarked, Callback struck,
                        Callback ended);
    void AutoBiPaiAnimation(int view, const std::vector<int>& opponents, bool won, Callback loserMarked,
                            Callback ended);
    // Every seat home at once, as after a change of seats.
    void restoreSeats() const;

private:
    void begin(const std::vector<int>& views, int depth);
    // The banners leave after `bannersWait`, and `ended` runs when the seats are home.
    void finish(Millis bannersWait, Millis after, Callback ended);
    void strike(Point at, Callback completed);

    Services& m_services;
    Node m_widget;
    Node m_overlay;
    const SeatWidgets& m_seats;
    PerView<QPointF> m_homes;
    DuelPace m_pace;
    Picture m_hong;
    Picture m_lan;
    Animation m_armature;
};

} // namespace quorvel
