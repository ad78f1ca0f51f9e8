// The stake levels of the three-card game or of hold'em: the player picks one and is seated at it.
#pragma once

#include "core/Config.h"
#include "routes/Lobby.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class SelectRoom final : public Dialog {
public:
    explicit SelectRoom(Services& services);

    void onShow(const SelectRoomData& data);

    // The texts of a level button.
    QString stakeText(const RoomLevel& level) const;
    QString rangeText(const RoomLevel& level) const;

private:
    bool isHoldem() const { return m_gameID == GameID::DZPK; }
    void sendGetLevelList(int gameid, int subgameid);
    void loadLevelList();
    void enter(int level);

    Services& m_services;
    int m_gameID = 0;
    std::vector<RoomLevel> m_levels;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
