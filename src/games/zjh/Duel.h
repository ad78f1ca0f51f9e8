// The compares of the three-card table: two seats meet in the middle under the VS banners, lightning strikes the
// loser, and the seats go home. The all-in compare brings up to four opponents against one.
#pragma once

#include "games/zjh/PlayerBase.h"
#include "games/zjh/TableCfg.h"
#include "games/zjh/TableState.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

using SeatWidgets = PerView<Weak<PlayerBase>>;

class Duel : public Lifetime {
public:
    Duel(Services& services, const Node& widget, const SeatWidgets& seats);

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
    Picture m_hong;
    Picture m_lan;
    Animation m_armature;
};

} // namespace quorvel::zjh
