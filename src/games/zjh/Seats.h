// The five seats of the three-card table, each at its view: the seat widgets, the badge under each seat's cards, the
// greying of a head and its cards, the turn rings, the win and all-in marks, and the dealer marker.
#pragma once

#include "games/zjh/TableCards.h"
#include "table/Duel.h"

namespace quorvel::zjh {

// The plate under a seat's cards; `Keep` shows or hides it with the words it has.
enum class Badge { Keep = 0, Seen = 1, Folded = 2, Beaten = 3, Exchanged = 4 };

class Seats {
public:
    struct Taps {
        std::function<void(Uid)> head;
        std::function<void(Uid)> vipTitle;
    };

    Seats(Services& services, const Node& widget, const TableState& table, TableCards& cards, Taps taps);

    const SeatWidgets& widgets() const { return m_widgets; }
    // The seat widget at a view, if any.
    const Weak<PlayerBase>& at(int view) const { return m_widgets[view]; }
    const Weak<PlayerBase>& of(Seat seat) const { return m_widgets[m_table.viewOf(seat)]; }

    // Every widget anew and hidden, as when the own player takes another seat.
    void rebuild();
    void fill(const PlayerInfo& player) const;
    // Hidden, its ring stopped, its badge hidden, head and backs bright again.
    void hide(int view) const;
    void showMoney(Seat seat, Chips money) const;

    // Never on the own seat of a seated player.
    void KanPaiVisivle(int view, bool show, Badge kind = Badge::Keep) const;
    void hideBadges() const;
    void setGreyNode(int view, GreyPart part, CardKind kind) const;
    void unGreyNode(int view, GreyPart part, CardKind kind) const;

    // The ring of the seat on turn, with one pulse when it is the own seat.
    void startTurnRing(std::optional<Seat> seat, Millis time = TurnRing::fullTurn) const;
    void stopRing(std::optional<Seat> seat) const;
    void stopRings() const;
    void ClearEffect() const;
    // The all-in badge on a head, until the compare that follows starts or the marks are cleared.
    Picture putAllInBadge(int view);
    void dropAllInBadge(int view);
    void ClearAllinEffect();

    // Made once, after the seats, so that it lies above them.
    void addDealer();
    // At the dealer's spot, or hidden without a dealer; `then` once it is there.
    void placeDealer(bool sliding, Callback then) const;
    void hideDealer() const { m_dealer.hide(); }

private:
    Weak<PlayerBase> createPlayerBase(int view);

    Services& m_services;
    Node m_widget;
    const TableState& m_table;
    TableCards& m_cards;
    Taps m_taps;
    SeatWidgets m_widgets;
    Picture m_dealer;
    PerView<Node> m_allinText;
};

} // namespace quorvel::zjh
