// Who is at the Hundreds table, what they hold, and how the last hand ended. It follows the server and decides nothing.
#pragma once

#include "games/hundreds/Records.h"

namespace quorvel::hundreds {

enum class BankFlag { Banker = 0, Player = 1 };

struct TableModel {
    PlayerInfo m_BankInfo;
    PlayerInfo m_selfInfo;
    // In order of arrival.
    std::vector<PlayerInfo> m_SitDownUserList;
    BankFlag m_bBankFlag = BankFlag::Player;
    PerArea<Chips> m_betSelfCountTab{};
    Chips m_ColorPlot = 0;

    // As of the join; later messages leave these alone.
    Phase m_TableStatus = Phase::GAME_STATE_READY_ROUND;
    int lefttime = 0;
    PerArea<Chips> m_betCountTab{};
    PerArea<std::vector<Chips>> m_PoltChips;
    // Joined during a settlement: the countdown to the next hand is already running when that hand is announced.
    bool m_bGameEnd = false;

    // Of the last settlement; the hands are the snapshot's until there has been one.
    std::vector<Hand> m_Cards;
    GameResult m_GameResult = GameResult::Mixed;
    PerArea<AreaOutcome> m_outcomes;
    Chips m_winTotal = 0;
    Chips m_settlemoney = 0;
    ChipsInfo m_chips;
    std::optional<Winner> m_BigWinPlayer;
    std::optional<Winner> m_bigColor;

    // A snapshot without a banker means the system dealer.
    static TableModel joined(const Snapshot& snapshot, Uid ownUid);

    bool isBanker() const { return m_bBankFlag == BankFlag::Banker; }
    bool isOwn(Uid uid) const { return uid == m_selfInfo.uid; }
    const PlayerInfo* seated(Uid uid) const;
    // The point to which the big winner's hat flies.
    int getUserSeat(Uid uid) const;
    // The own chips with the stakes of this hand counted back in.
    Chips moneyBeforeBets() const;

    // Returns the point from which the bet's chip flies.
    int placeBet(const Bet& bet);
    void settle(const Settlement& settlement);
    void upBank(const PlayerInfo& banker);
    void downBank(const PlayerInfo& banker);
    // Returns the seat that the player has left for this one, if any.
    std::optional<Seat> sitDown(const PlayerInfo& user);
    // Returns who sat there: 0 for nobody.
    Uid standUp(Seat seat);
    void updateMoney(const MoneyChange& change);
    void updateVip(const VipChange& change);
    void charge(Uid uid, Chips cost);

private:
    // One player can have up to three records: as banker, on a seat, and as the own player.
    void changeRecordsOf(Uid uid, const std::function<void(PlayerInfo&)>& change);
    void updateSeated(const PlayerInfo& record);
};

} // namespace quorvel::hundreds
