/*
 * Keeps the table's records in step with server messages: joined() builds them from a snapshot,
 * then bets, settlements, seat moves and money changes are written over them. The uid in
 * m_selfInfo decides which changes also touch the own record, so it must be set before the rest is
 * used. A player's banker, seat and own records are separate copies; changeRecordsOf() brings
 * money and VIP changes to all that match.
 */
#include "games/hundreds/TableModel.h"

#include "table/Amounts.h"

#include <numeric>

namespace quorvel::hundreds {

TableModel TableModel::joined(const Snapshot& snapshot, Uid ownUid)
{
    TableModel model;
    model.m_selfInfo = snapshot.userSelf.value_or(PlayerInfo{});
    // Without an own record in the snapshot the uid still has to be known, or isOwn() would not
    // recognise the player.
    if (!snapshot.userSelf)
        model.m_selfInfo.uid = ownUid;
    model.m_BankInfo.type = PlayerInfo::systemDealerType;
    if (snapshot.banker) {
        model.m_BankInfo = *snapshot.banker;
        model.m_bBankFlag = snapshot.banker->uid == ownUid ? BankFlag::Banker : BankFlag::Player;
    }
    for (const PlayerInfo& player : snapshot.seated)
        model.sitDown(player);
    model.m_betSelfCountTab = model.m_selfInfo.userBet;
    model.m_betCountTab = snapshot.totals;
    model.m_PoltChips = snapshot.chips;
    model.m_Cards = snapshot.cards;
    model.lefttime = snapshot.lefttime;
    model.m_ColorPlot = snapshot.colorPlot;
    model.m_TableStatus = snapshot.tableStatus;
    model.m_bGameEnd = snapshot.tableStatus == Phase::GAME_STATE_SETTLE_ROUND;
    return model;
}

const PlayerInfo* TableModel::seated(Uid uid) const
{
    // The pointer goes into the vector, so seating or removing anyone can invalidate it.
    const auto player = std::ranges::find(m_SitDownUserList, uid, &PlayerInfo::uid);
    return player == m_SitDownUserList.end() ? nullptr : &*player;
}

int TableModel::getUserSeat(Uid uid) const
{
    // Checked before the seats, so a banker who also sits gets the hat at the banker's point.
    if (uid == m_BankInfo.uid)
        return bankerHatPoint;
    const PlayerInfo* player = seated(uid);
    return player ? player->seatId->number : crowdPoint;
}

Chips TableModel::moneyBeforeBets() const
{
    // With 800 chips left and stakes of 150 and 50, this gives 1000.
    return std::accumulate(m_betSelfCountTab.begin(), m_betSelfCountTab.end(), m_selfInfo.money, saturatedSum);
}

int TableModel::placeBet(const Bet& bet)
{
    const PlayerInfo& bettor = bet.betUser;
    // A seated own player has two records: this refreshes the one on the seat, the code below the
    // own one.
    if (bettor.isSeated())
        updateSeated(bettor);
    if (!isOwn(bettor.uid))
        return bettor.isSeated() ? bettor.seatId->number : crowdPoint;

    m_selfInfo.UpdateInfo(bettor);
    // The message carries the running total for the area, so it replaces the old figure; adding
    // would count earlier bets twice.
    m_betSelfCountTab[bet.area] = bet.userPlotTotal;
    return ownPoint;
}

void TableModel::settle(const Settlement& settlement)
{
    m_GameResult = settlement.result;
    m_winTotal = settlement.winTotal;
    m_outcomes = settlement.plotPB;
    m_Cards = settlement.cards;
    if (settlement.bigColor)
        m_bigColor = settlement.bigColor;
    if (settlement.bigWinner)
        m_BigWinPlayer = settlement.bigWinner;
    m_settlemoney = settlement.settlemoney;
    m_chips = settlement.selectBet;
    m_ColorPlot = settlement.colorPlot;
    if (settlement.banker)
        m_BankInfo.UpdateInfo(*settlement.banker);
    if (settlement.userSelf)
        m_selfInfo.UpdateInfo(*settlement.userSelf);
    for (const PlayerInfo& player : settlement.seatedUser)
        updateSeated(player);
}

void TableModel::upBank(const PlayerInfo& banker)
{
    m_BankInfo.UpdateInfo(banker);
    m_bBankFlag = isOwn(banker.uid) ? BankFlag::Banker : BankFlag::Player;
}

void TableModel::downBank(const PlayerInfo& banker)
{
    // m_BankInfo is left as it is; upBank() writes the next banker over it.
    if (isOwn(banker.uid))
        m_bBankFlag = BankFlag::Player;
}

std::optional<Seat> TableModel::sitDown(const PlayerInfo& user)
{
    // The old seat is read first, because erase_if below can shift the list and leave `known`
    // pointing at another player. Moving from seat 2 to 5 returns 2 and drops whoever else held 5;
    // a newcomer or an unchanged seat returns nothing.
    const PlayerInfo* known = seated(user.uid);
    const std::optional<Seat> left = known && known->seatId != user.seatId ? known->seatId : std::nullopt;
    std::erase_if(m_SitDownUserList,
                  [&](const PlayerInfo& player) { return player.seatId == user.seatId && player.uid != user.uid; });
    if (const auto player = std::ranges::find(m_SitDownUserList, user.uid, &PlayerInfo::uid);
        player != m_SitDownUserList.end())
        player->UpdateInfo(user);
    else
        m_SitDownUserList.push_back(user);
    return left;
}

Uid TableModel::standUp(Seat seat)
{
    const auto player = std::ranges::find(m_SitDownUserList, std::optional(seat), &PlayerInfo::seatId);
    if (player == m_SitDownUserList.end())
        return 0;
    // Taken before erase(), which destroys the record.
    const Uid uid = player->uid;
    m_SitDownUserList.erase(player);
    return uid;
}

void TableModel::updateMoney(const MoneyChange& change)
{
    changeRecordsOf(change.uid, [&](PlayerInfo& player) { player.UpdateMoney(change.money); });
}

void TableModel::updateVip(const VipChange& change)
{
    changeRecordsOf(change.uid, [&](PlayerInfo& player) {
        player.UpdateVip(change.valid, change.level, change.money);
        player.UpdateSVipInfo(change.svipLevel);
    });
}

void TableModel::charge(Uid uid, Chips cost)
{
    changeRecordsOf(uid, [&](PlayerInfo& player) { player.UpdateMoney(saturatedDifference(player.money, cost)); });
}

void TableModel::changeRecordsOf(Uid uid, const std::function<void(PlayerInfo&)>& change)
{
    if (m_BankInfo.uid == uid)
        change(m_BankInfo);
    for (PlayerInfo& player : m_SitDownUserList) {
        if (player.uid == uid)
            change(player);
    }
    if (isOwn(uid)) {
        change(m_selfInfo);
        // A settlement that is still playing must not put an older figure back when it ends.
        m_settlemoney = m_selfInfo.money;
    }
}

// Only sitting down and standing up move a player, so the list always agrees with the seats on screen.
void TableModel::updateSeated(const PlayerInfo& record)
{
    const auto player = std::ranges::find(m_SitDownUserList, record.uid, &PlayerInfo::uid);
    // An unknown uid is ignored, so a bet or a settlement cannot seat anyone.
    if (player == m_SitDownUserList.end())
        return;
    // The update could overwrite seatId, so it is saved here and put back afterwards.
    const std::optional<Seat> seat = player->seatId;
    player->UpdateInfo(record);
    player->seatId = seat;
}

} // namespace quorvel::hundreds
