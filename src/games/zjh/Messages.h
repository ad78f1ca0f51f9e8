// The server's three-card messages as checked values: a seat exists, a hand is three real cards, a multiple is
// positive.
#pragma once

#include "games/zjh/TableState.h"

#include <map>

namespace quorvel::zjh {

struct ShownHand {
    std::optional<Hand> cards;
    HandType type = 0;
};

// The table as a joining player finds it.
struct Snapshot {
    std::vector<PlayerInfo> others;
    PlayerInfo myinfo;
    std::optional<Seat> nextSeat;
    std::optional<Seat> bankSeat;
    Chips betTotal = 0;
    int round = 0;
    Millis lefttime{0};
    Chips base = 1;
    int times = 1;
    std::optional<RaiseMultiples> addmultiple;
    RoundLimits limits;
    bool allCustodyEnable = false;
    bool isChangeTable = false;
    // None when the table names no price.
    std::optional<Chips> magicFee;
    int freemagic = 0;
    ShownHand hand;
    Card jokercard;
    qint64 changecost = 0;
    std::vector<Card> changecardlist;
    std::optional<int> remandCard;
};

struct HandStart {
    std::optional<Seat> bankSeat;
    std::optional<Seat> nextSeat;
    Chips betTotal = 0;
    RoundLimits limits;
    std::optional<Chips> base;
    std::optional<RaiseMultiples> addmultiple;
    std::vector<PlayerInfo> players;
};

struct BetMade {
    std::optional<Seat> nextSeat;
    Chips betTotal = 0;
    Chips betNum = 0;
    int round = 0;
    int times = 1;
    PlayerInfo user;
};

struct Fold {
    std::optional<Seat> nextSeat;
    int round = 0;
    std::optional<Seat> theSeat;
    ShownHand hand;
};

struct Compare {
    std::optional<Seat> theSeat;
    std::optional<Seat> seatId;
    bool challengerWon = false;
    std::optional<Seat> nextSeat;
    // The challenger's, after paying.
    Chips money = 0;
    int round = 0;
    Chips betTotal = 0;
    ShownHand losingHand;

    std::optional<Seat> loser() const { return challengerWon ? seatId : theSeat; }
};

struct AllInCompare {
    std::optional<Seat> theSeat;
    std::vector<Seat> seatList;
    bool won = false;
    Chips betNum = 0;
    Chips betTotal = 0;
    PlayerInfo user;
    int round = 0;
    std::optional<Seat> nextSeat;
    ShownHand losingHand;
};

struct Winner {
    std::optional<Seat> seatId;
    Chips wintotal = 0;
    // His share of the pot.
    Chips plot = 0;
    // His new balance.
    Chips money = 0;
    bool wonChips = false;
};

struct Settlement {
    std::vector<Winner> winners;
    std::map<Seat, ShownHand> hands;
    bool isFullRound = false;
};

struct QueuePlace {
    Uid uid = 0;
    int wait = 0;
};

// Who sits down after a hand, and who still waits.
struct SeatsGiven {
    std::vector<PlayerInfo> sitUserList;
    std::vector<QueuePlace> waitList;
};

struct MoneyAndVip {
    Uid uid = 0;
    Chips money = 0;
    int level = 0;
    int valid = 0;
    int freemagic = 0;
    int svipLevel = 0;
};

struct Exchange {
    // 0 to 2.
    std::optional<int> changeCard;
    Card card;
    Card oldcard;
    HandType cardtype = 0;
    Uid uid = 0;
    std::optional<Seat> seatid;
    Chips money = 0;
    Chips costmoney = 0;
    Chips bettotal = 0;
};

// One for each seat is all that a hand can bring.
constexpr std::size_t mostExchangedCards = GAME_PLAYER;

} // namespace quorvel::zjh
