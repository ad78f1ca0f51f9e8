// The variants of the three-card game that the server offers, and their rules. Plain layers on the lobby: they close
// by removing themselves, and the back key does not see them.
#pragma once

#include "routes/Lobby.h"
#include "services/Waiting.h"
#include "stage/View.h"

namespace quorvel {

struct Services;

class SelectVariantRoom final : public Layer {
public:
    explicit SelectVariantRoom(Services& services);

    void onEnter() override;
    void onExit() override;

private:
    void sendGetGameList();
    void loadGameList(const VariantList& reply);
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
