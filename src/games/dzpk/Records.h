// The hold'em table's messages as plain, checked values: seats that exist, at most two own and five board cards.
#pragma once

#include "table/PlayerInfo.h"
#include "wire/Card.h"

#include <vector>

namespace quorvel::dzpk {

inline constexpr SeatRing holdemSeats(9);
inline constexpr int holeCardCount = 2;
inline constexpr int boardSize = 5;

// The numbers of the server's table status.
enum class TableStatus { None = 0, Ready = 1, Start = 2, Bet = 3, End = 4 };

// The player's own limits: the least that a raise puts in, what a call costs, and the chips behind.
struct SelfOperate {
    Chips addLessBet = 0;
    Chips turnLessBet = 0;
    Chips remainChips = 0;
};

struct OwnCards {
    // 1 to 10, or anything else for none.
    int cardType = 0;
    std::vector<Card> cards;
};

struct Snapshot {
    std::vector<PlayerInfo> userList;
    TableStatus tableStatus = TableStatus::None;
    Chips betTotal = 0;
    std::optional<Seat> bankSeat;
    Chips base = 0;
    std::optional<Seat> curPlayer;
    Chips balanceBet = 0;
    int round = 0;
    std::chrono::seconds betTimeOut{0};
    std::chrono::seconds leftTime{0};
    // None when the table names no price.
    std::optional<Chips> magicFee;
    Chips limitMin = 0;
    Chips limitMax = 0;
    Chips myMoney = 0;
    PlayerInfo myInfo;
    Chips myTurnBet = 0;
    int myFreemagic = 0;
    OwnCards cardData;
    std::vector<Card> pubCards;
    SelfOperate selfOperate;
    bool isChangeTable = false;
};

struct Blind {
    Seat seat;
    Chips bet = 0;
};

struct Start {
    std::optional<Seat> bankSeat;
    Chips betTotal = 0;
    std::optional<Seat> curPlayer;
    SelfOperate selfOperate;
    std::optional<Seat> minChipUser;
    std::optional<Seat> maxChipUser;
    OwnCards selfCards;
    std::vector<PlayerInfo> userList;
    std::vector<Blind> userBet;
};

// The server's operation codes; any other number shows no tag.
enum class Operate { Fold = 1, Check = 2, Call = 3, Bet = 4, AllIn = 5 };

struct BetMade {
    std::optional<Seat> seatId;
    int operateType = 0;
    // The player's bet on this street, and his chips behind.
    Chips betNum = 0;
    Chips remainNum = 0;
};

struct BetRecord {
    Chips balanceBet = 0;
    int round = 0;
    Chips betTotal = 0;
    std::optional<Seat> curPlayerId;
    BetMade preUserInfo;
    SelfOperate selfOperate;
};

struct GiveUp {
    std::optional<Seat> nextSeat;
    std::optional<Seat> theSeat;
};

struct StreetCards {
    // 1 flop, 2 turn, 3 river.
    int round = 0;
    std::optional<Seat> curPlayerId;
    int cardType = 0;
    // All the board so far.
    std::vector<Card> cards;
};

struct SettleEntry {
    std::optional<Seat> seatId;
    Uid uid = 0;
    bool isFold = false;
    int cardType = 0;
    Chips winLoseChip = 0;
    // Chips that nobody called, handed back before the pots.
    Chips backChip = 0;
    std::vector<Card> handCards;
    std::vector<Card> endCards;
};

struct PoolUser {
    std::optional<Seat> seatId;
    Uid uid = 0;
    // Above 0 for a winner, 0 for one who gets his stake back, below for a loser.
    Chips winLoseChip = 0;
    // What this pot pays him: his share of it.
    Chips backChip = 0;
};

struct Pool {
    Chips betTotal = 0;
    std::vector<PoolUser> poolUsersInfo;
};

struct GameResult {
    std::chrono::seconds time{0};
    std::vector<Card> centerCards;
    std::vector<SettleEntry> settleInfo;
    // Main pot first; a pot with a single player is left out.
    std::vector<Pool> betPoolSettleInfo;
};

enum class SitCode { Success = 0, ChipInsufficient = 1, HasOther = 2, AlreadySit = 3, MoneyInsufficient = 4 };

struct SitResult {
    int sitResult = 0;
    std::optional<Seat> seatId;
    // Only when seated.
    std::optional<PlayerInfo> user;
};

enum class StandReason { ClientRequest = 0, ChipInsufficient = 1, MoneyInsufficient = 2 };

struct StandUpRecord {
    std::optional<Seat> seatId;
    int reason = 0;
    Chips money = 0;
};

struct TopUp {
    Uid uid = 0;
    std::optional<Seat> seatID;
    Chips chips = 0;
};

struct MoneyChange {
    Uid uid = 0;
    Chips money = 0;
    int level = 0;
    int valid = 0;
    int freemagic = 0;
    int svipLevel = 0;
};

} // namespace quorvel::dzpk
