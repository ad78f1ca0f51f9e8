// Who is at a table: the seated players in order of arrival, and those who stand.
#pragma once

#include "table/PlayerInfo.h"

#include <vector>

namespace quorvel {

// There is one record to a uid and one to a seat. A pointer to a record lasts until the next `put` or `remove`.
class Roster {
public:
    const std::vector<PlayerInfo>& seated() const { return m_seated; }
    const std::vector<PlayerInfo>& standing() const { return m_standing; }

    // Adds or updates the player, on the list that his seat says. Whoever else was on that seat is dropped.
    PlayerInfo& put(const PlayerInfo& player);
    // Moves the player on the seat to the standing; false when the seat is empty.
    bool standUp(Seat seat);
    void remove(Uid uid);

    // The seated player of the record's uid, refreshed from it but for his seat, since only sitting down and standing
    // up move a player: a record that names another seat, or none that the table has, leaves one record to a seat.
    // Null when no one of that uid is seated.
    PlayerInfo* refresh(const PlayerInfo& record);

    PlayerInfo* seatedByUid(Uid uid);
    const PlayerInfo* seatedByUid(Uid uid) const;
    PlayerInfo* at(std::optional<Seat> seat);
    const PlayerInfo* at(std::optional<Seat> seat) const;
    const PlayerInfo* standingByUid(Uid uid) const;
    // Seated or standing.
    const PlayerInfo* byUid(Uid uid) const;

private:
    std::vector<PlayerInfo> m_seated;
    std::vector<PlayerInfo> m_standing;
};

} // namespace quorvel
