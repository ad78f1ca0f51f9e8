/*
 * Keeps two lists of player records, one for the seated and one for the standing, and moves a
 * record across when its seat appears or goes. Every such move runs through `put`, which first
 * clears the records that would clash; `standUp` is a `put` with the seat taken away. The lookups
 * search one list by one field and give null when nothing matches.
 */
#include "table/Roster.h"

namespace quorvel {

namespace {

auto* findBy(auto& players, auto field, const auto& value)
{
    const auto found = std::ranges::find(players, value, field);
    return found == players.end() ? nullptr : &*found;
}

} // namespace

PlayerInfo& Roster::put(const PlayerInfo& player)
{
    // The argument may be one of the records that are about to move.
    const PlayerInfo update = player;
    // A record with a seat belongs to the seated, one without to the standing.
    auto& list = update.seatId ? m_seated : m_standing;
    auto& other = update.seatId ? m_standing : m_seated;
    // Both erasures come before the search below, since they shift records and would spoil a
    // pointer found earlier. For a standing player the second one compares with an empty seat,
    // which no record filed here as seated has.
    std::erase_if(other, [&](const PlayerInfo& known) { return known.uid == update.uid; });
    std::erase_if(m_seated,
                  [&](const PlayerInfo& known) { return known.seatId == update.seatId && known.uid != update.uid; });

    if (PlayerInfo* known = findBy(list, &PlayerInfo::uid, update.uid)) {
        known->UpdateInfo(update);
        return *known;
    }
    return list.emplace_back(update);
}

bool Roster::standUp(Seat seat)
{
    const PlayerInfo* seated = at(seat);
    if (!seated)
        return false;
    // A copy, so that the seat can be cleared while the seated record stays untouched until `put`
    // erases it.
    PlayerInfo player = *seated;
    player.seatId.reset();
    put(player);
    return true;
}

void Roster::remove(Uid uid)
{
    for (auto* list : {&m_seated, &m_standing})
        std::erase_if(*list, [uid](const PlayerInfo& player) { return player.uid == uid; });
}

PlayerInfo* Roster::refresh(const PlayerInfo& record)
{
    PlayerInfo* player = seatedByUid(record.uid);
    if (player) {
        const std::optional<Seat> seat = player->seatId;
        player->UpdateInfo(record);
        player->seatId = seat;
    }
    return player;
}

PlayerInfo* Roster::seatedByUid(Uid uid)
{
    return findBy(m_seated, &PlayerInfo::uid, uid);
}

const PlayerInfo* Roster::seatedByUid(Uid uid) const
{
    return findBy(m_seated, &PlayerInfo::uid, uid);
}

PlayerInfo* Roster::at(std::optional<Seat> seat)
{
    return findBy(m_seated, &PlayerInfo::seatId, seat);
}

const PlayerInfo* Roster::at(std::optional<Seat> seat) const
{
    return findBy(m_seated, &PlayerInfo::seatId, seat);
}

const PlayerInfo* Roster::standingByUid(Uid uid) const
{
    return findBy(m_standing, &PlayerInfo::uid, uid);
}

const PlayerInfo* Roster::byUid(Uid uid) const
{
    const PlayerInfo* seated = seatedByUid(uid);
    return seated ? seated : standingByUid(uid);
}

} // namespace quorvel
