// What is the table's rather than the hand's: the snapshot that a joining player finds, the players who come, sit
// down, stand up and go, their money and VIP marks, and the spectator panel with its sit-down and queue buttons.
#pragma once

#include "games/zjh/TableParts.h"

namespace quorvel::zjh {

class Seating {
public:
    explicit Seating(const TableParts& parts) : m_parts(parts), m_state(parts.state) {}

    void setRoomConfig(const Snapshot& room);
    // The seats, their cards and badges as the snapshot finds the hand, then the variant's own part.
    void enterRoomSucc(const Snapshot& room);

    void playerEnter(const PlayerInfo& player);
    void SitDown(const PlayerInfo& player);
    void StandUp(Seat seat);
    void userExit(Uid uid);

    void setStandUpStutas() const;
    // The own player asked to queue for a seat.
    void queue();
    // After a leave or change-table request the spectator panel stays hidden.
    void leave();
    void onSocketAutoSit(int queueNum);
    void onSocketGameEndAutoSit(const SeatsGiven& given);

    // For the own seat the bar is checked again for a short stack.
    void UpdateUserMoney(Seat seat, Chips money);
    // Whether it was the own player's.
    bool updateUserVip(const MoneyAndVip& change);
    void onSocketOfflineIcon(Uid uid, int flag) const;

    void setStatus(Status status);
    void showAllCustody(bool enable);
    std::vector<int> seatedViews() const;

private:
    void AllShowViewChange();
    void removeDealer(Seat seat);
    // The badges of the seen and of the lost, as a rebuilt table shows them.
    void showSightAndLoss(const PlayerInfo& player, bool ownFaces) const;

    TableParts m_parts;
    TableState& m_state;
};

} // namespace quorvel::zjh
