// The server's messages as plain, checked values: every area, position and seat in them is one that the table has.
#pragma once

#include "games/hundreds/PlayerInfo.h"
#include "games/hundreds/TableCfg.h"
#include "wire/Card.h"

#include <vector>

namespace quorvel::hundreds {

using Phase = TableCfg::HUNDS_TABLE_STATUS;

struct Hand {
    int pos = bankerPosition;
    int cardtype = 0;
    std::array<Card, TableCfg::CardCount> cards{};
};

// The values of the five chip buttons, and how many of them, counted from the first, may be used.
struct ChipsInfo {
    std::array<Chips, TableCfg::ChipButtonCount> betNum{};
    int status = 0;

    bool operator==(const ChipsInfo&) const = default;
};

struct Snapshot {
    Phase tableStatus = Phase::GAME_STATE_IDLE_ROUND;
    int lefttime = 0;
    std::optional<PlayerInfo> banker;
    std::vector<PlayerInfo> seated;
    std::optional<PlayerInfo> userSelf;
    PerArea<Chips> totals{};
    PerArea<std::vector<Chips>> chips;
    std::vector<Hand> cards;
    Chips colorPlot = 0;
    ChipsInfo selectBet;
};

using FirstCards = std::array<Card, positionCount>;

struct Deal {
    FirstCards cardlist{};
    ChipsInfo selectBet;
    Chips colorPlot = 0;
};

struct PhaseChange {
    Phase status = Phase::GAME_STATE_IDLE_ROUND;
    std::optional<int> lefttime;
    Chips colorPlot = 0;
};

struct Bet {
    Area area;
    Chips betNum = 0;
    PlayerInfo betUser;
    Chips betTotal = 0;
    Chips plotBetTotal = 0;
    Chips userPlotTotal = 0;
    ChipsInfo selectBet;
};

enum class GameResult { BankerTakesAll = 0, BankerPaysAll = 1, Mixed = 2 };
enum class AreaResult { Won = 0, Beaten = 1 };

struct AreaOutcome {
    AreaResult result = AreaResult::Won;
    int odd = 1;
    // The own player's signed amount on the area.
    Chips settle = 0;

    bool operator==(const AreaOutcome&) const = default;
};

struct Winner {
    Uid uid = 0;
    QString nickName;
    QString fid;
    int seatId = 0;
    Chips win = 0;
    Chips money = 0;
    // Of the pool's winner only: what the pool paid to the own player.
    Chips winColor = 0;
};

struct Settlement {
    GameResult result = GameResult::Mixed;
    std::vector<Hand> cards;
    PerArea<AreaOutcome> plotPB;
    std::optional<Winner> bigColor;
    std::optional<Winner> bigWinner;
    std::optional<PlayerInfo> banker;
    std::optional<PlayerInfo> userSelf;
    std::vector<PlayerInfo> seatedUser;
    Chips colorPlot = 0;
    Chips winTotal = 0;
    ChipsInfo selectBet;
    Chips settlemoney = 0;
};

struct BankerReply {
    int code = 0;
    int wait = 0;
};

struct MoneyChange {
    Uid uid = 0;
    Chips money = 0;
};

struct VipChange {
    Uid uid = 0;
    Chips money = 0;
    int level = 0;
    int valid = 0;
    int svipLevel = 0;
};

// A row of the banker queue or of the standing players.
struct RankRow {
    Uid uid = 0;
    std::optional<QString> nickName;
    Chips money = 0;
    int rank = 0;
    QString fid;
};

struct BankList {
    Chips bankMin = 0;
    int continuityBankMax = 0;
    std::vector<RankRow> bankList;
};

struct StandingPage {
    int total = 0;
    std::vector<RankRow> unSeatList;
};

// One past hand: true for each area that beat the banker.
using TrendRow = PerArea<bool>;

} // namespace quorvel::hundreds
