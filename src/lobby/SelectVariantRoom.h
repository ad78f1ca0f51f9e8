// The variants of the three-card game that the server offers, and their rules. Plain layers on the lobby: they close
// by removing themselves, and the back key does not see them.
#pragma once

#include "services/Waiting.h"
#include "stage/View.h"

namespace YuleGameList_pb {
class GeneralList;
}

namespace quorvel {

struct Services;

struct VariantEntry {
    int gameid = 0;
    int subgameid = 0;
    int num = 0;
};

class SelectVariantRoom final : public Layer {
public:
    explicit SelectVariantRoom(Services& services);

    void onEnter() override;
    void onExit() override;

private:
    void sendGetGameList();
    void loadGameList(const YuleGameList_pb::GeneralList& reply);
    void enter(int gameId, int subGameId);

    Services& m_services;
    std::vector<VariantEntry> m_list;
    Waiting m_request{m_services, this};
};

class RoomRuleView final : public Layer {
public:
    explicit RoomRuleView(Services& services);
};

} // namespace quorvel
