// Everything that the three-card table knows, as plain values.
#pragma once

#include "games/zjh/Hands.h"
#include "games/zjh/Stakes.h"
#include "table/Roster.h"

namespace quorvel::zjh {

enum class Variant { Classic = 1, Exchange = 2, Wild = 3 };

// Where the own player is in the course of a hand.
enum class Status { None = 0, Playing = 1, Folded = 2, HandOver = 3, Standing = 4, Waiting = 5 };

// The betting rounds that bound a hand.
struct RoundLimits {
    int maxRound = 0;
    // Seeing is allowed after this round.
    int menpaiRound = 0;
    // Comparing is allowed from this round.
    int bipaiRound = 0;
};

struct TableState {
    static constexpr int bottomView = 3;

    Roster roster;
    SeatRing ring{GAME_PLAYER};
    Uid uid = 0;
    // The own seat; nothing while standing.
    std::optional<Seat> seatId;
    Status status = Status::None;

    Stakes stakes;
    RoundLimits limits;
    int round = 0;
    Chips betTotal = 0;
    // The multiple of the last bet that the server confirmed; `stakes.multiple` runs ahead of it on an own bet.
    int times = 0;
    std::optional<Seat> curPlayerId;
    std::optional<Seat> curZhuang;

    bool seen = false;
    bool allCustodyEnable = false;
    // A blind all-in has to be answered blind.
    bool noSeeQuanYa = false;
    bool allGen = false;
    bool anyCompared = false;
    // The hand is settled and its result is on show.
    bool isOver = false;

    bool autoStandUp = false;
    int sitTopnum = 0;
    bool changetable = false;

    // Of the snapshot: the seconds left to the seat on turn.
    Millis lefttime{0};
    // Known from the snapshot and every start; only a dealer who goes leaves it unknown, and the next start then
    // places the marker at once instead of sliding it.
    bool dealerKnown = false;

    // The interlocks of the hand's animations with the messages that come while they run: the own cards are being
    // turned, a compare is on show, the win is on show.
    bool seeCarding = false;
    bool comparing = false;
    bool winShowing = false;

    bool isZhan() const { return !seatId; }
    bool isOwn(std::optional<Seat> seat) const { return seat && seat == seatId; }
    bool isOwnView(int view) const { return seatId && view == bottomView; }
    bool isOwnTurn() const { return isOwn(curPlayerId); }

    int viewOf(Seat seat) const { return ring.viewOf(seat); }
    // Only for a seated record.
    int viewOf(const PlayerInfo& player) const { return ring.viewOf(*player.seatId); }
    const PlayerInfo* playerAtView(int view) const { return roster.at(ring.seatAt(view)); }

    const PlayerInfo* getSelfInfo() const { return roster.byUid(uid); }
    Chips ownMoney() const { return getSelfInfo() ? getSelfInfo()->money : 0; }
    bool isDealtIn() const { return seatId && getSelfInfo() && getSelfInfo()->isPlay; }
    bool isInHand() const { return isDealtIn() && getSelfInfo()->inHand(); }
    // The seats of the others who are still in the hand.
    std::vector<Seat> getPlaying() const;
    // The views of the players who were dealt in, in order of arrival.
    std::vector<int> dealtViews() const;

    Bet call() const { return stakes.call(seen); }
    Bet raise(int level) const { return stakes.betAt(stakes.addmultiple[level], seen); }
    bool isPastBlindRounds() const { return round > limits.menpaiRound; }
    bool mayCompare() const { return round >= limits.bipaiRound; }
};

} // namespace quorvel::zjh
