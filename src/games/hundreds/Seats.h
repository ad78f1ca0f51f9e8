// The six seats together, and the big winner's hat that flies to one of them.
#pragma once

#include "games/hundreds/PlayerNode.h"

namespace quorvel::hundreds {

class Seats {
public:
    Seats(UiServices& services, Node root, const PlayerNode::Taps& taps);

    // 1 to 6.
    PlayerNode& at(int number) const { return *m_sitPlay.at(number - 1); }
    // A big winner who sits down later in the round still gets the crown.
    PlayerNode& seat(const PlayerInfo& player) const;
    void vacate(Seat seat) const;

    // `target` is a number of `sitUserHot`.
    void BigWinHat(Uid uid, int target, const Callback& landed);
    void HideBigWinHat() const;
    void hideAllCrown() const;
    void setBigWinnerUID(std::optional<Uid> uid) { bigWinnerUID = uid; }

private:
    Node m_root;
    std::array<Weak<PlayerNode>, seatCount> m_sitPlay;
    Picture m_winHot;
    int m_CurSeatHot = 0;
    std::optional<Uid> bigWinnerUID;
};

} // namespace quorvel::hundreds
