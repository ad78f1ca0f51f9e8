/*
 * Applies the table's events to one list of player records and to the own seat, status and turn
 * that go with it. Records enter through `put`, which keeps uids and seats unique, and leave
 * through `stoodUp`, through a newcomer to their seat or when a new snapshot clears the list.
 * Pointers and references into the list last only until it next changes.
 */
#include "games/dzpk/SeatState.h"

#include <algorithm>

namespace quorvel::dzpk {

const PlayerInfo* SeatState::bySeat(std::optional<Seat> seat) const
{
    const auto found = std::ranges::find(players, seat, &PlayerInfo::seatId);
    // Without the test for an empty `seat`, the search would match a record that has no seat.
    return !seat || found == players.end() ? nullptr : &*found;
}

PlayerInfo* SeatState::byUid(Uid other)
{
    const auto found = std::ranges::find(players, other, &PlayerInfo::uid);
    return found == players.end() ? nullptr : &*found;
}

const PlayerInfo* SeatState::byUid(Uid other) const
{
    const auto found = std::ranges::find(players, other, &PlayerInfo::uid);
    return found == players.end() ? nullptr : &*found;
}

PlayerInfo& SeatState::put(const PlayerInfo& player)
{
    // This comes before the lookup, because erasing shifts the records and would spoil a pointer
    // already taken. A known uid is then overwritten in place and keeps its position in the deal.
    std::erase_if(players,
                  [&](const PlayerInfo& other) { return other.uid != player.uid && other.seatId == player.seatId; });
    if (PlayerInfo* known = byUid(player.uid)) {
        *known = player;
        return *known;
    }
    return players.emplace_back(player);
}

Own SeatState::ownOf(const PlayerInfo& record) const
{
    // `mySeat` decides first, so callers have to set it before they ask.
    return !isSeated()                                       ? Own::Standing
           : !record.isPlay || record.isLose == Loss::Folded ? Own::SittingOut
                                                             : Own::Playing;
}

void SeatState::join(const Snapshot& snapshot)
{
    joined = true;
    players.clear();
    mySeat = snapshot.myInfo.seatId;
    ring.turnTo(mySeat);
    base = snapshot.base;
    dealer = snapshot.bankSeat;
    turn = snapshot.curPlayer;
    partake = snapshot.myInfo.isPlay;
    turnTime = snapshot.betTimeOut;
    status = snapshot.tableStatus;
    own = ownOf(snapshot.myInfo);
    for (const PlayerInfo& player : snapshot.userList)
        put(player);
    // Put last, the own record wins over an older copy in the list and over anyone else listed at
    // that seat.
    if (isSeated())
        put(snapshot.myInfo);
}

bool SeatState::sat(const PlayerInfo& player)
{
    const PlayerInfo& record = put(player);
    if (!isSelf(record.uid))
        return false;
    mySeat = record.seatId;
    ring.turnTo(mySeat);
    partake = record.isPlay;
    // A player who has just sat down waits, even if his record has `isPlay` set.
    own = Own::SittingOut;
    return true;
}

bool SeatState::stoodUp(Seat seat)
{
    const auto found = std::ranges::find(players, std::optional(seat), &PlayerInfo::seatId);
    const bool known = found != players.end();
    if (known)
        players.erase(found);
    // The turn and the own seat are cleared even when no record was found.
    if (turn == seat)
        turn.reset();
    // The table keeps its turn: the own former seat stays at the bottom.
    if (own != Own::Standing && seat == mySeat) {
        mySeat.reset();
        own = Own::Standing;
    }
    return known;
}

void SeatState::startHand(const std::vector<PlayerInfo>& list)
{
    // Players missing from the list keep their old records.
    for (const PlayerInfo& player : list) {
        const PlayerInfo& record = put(player);
        if (isSelf(record.uid)) {
            partake = record.isPlay;
            own = ownOf(record);
        }
    }
}

void SeatState::folded(Seat seat)
{
    // `bySeat` gives a read-only record, so the writable one is fetched by its uid.
    if (const PlayerInfo* seated = bySeat(seat))
        byUid(seated->uid)->isLose = Loss::Folded;
    if (viewOf(seat) == TableCfg::MY_VIEW_ID && own != Own::Standing)
        own = Own::SittingOut;
}

void SeatState::settled(const std::vector<SettleEntry>& settleInfo)
{
    const auto entry = std::ranges::find_if(settleInfo, [this](const auto& e) { return isSelf(e.uid); });
    // Without an own entry the status stays as it was. `mySeat` is not touched in either case.
    if (entry != settleInfo.end())
        own = entry->seatId ? Own::SittingOut : Own::Standing;
}

void SeatState::clearHand()
{
    turn.reset();
    if (isSeated())
        own = Own::SittingOut;
}

} // namespace quorvel::dzpk
