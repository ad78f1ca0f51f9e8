// The banker queue: who banks, who waits, the two rules of banking, and the button to join or leave.
#pragma once

#include "games/hundreds/Pages.h"
#include "services/Waiting.h"
#include "ui/ListFiller.h"

namespace quorvel::hundreds {

class GameScene;

class BankLayer : public Page {
public:
    explicit BankLayer(Services& services);

    void onShow(const Weak<Scene>& scene) { g_scene = scene; }
    void sendBankList();

private:
    void onSocketBankList(const BankList& list);
    void fillRow(const Node& row, const RankRow& player) const;
    void onApply() const;
    // The table, unless the own player is its banker.
    GameScene* tableToQueueAt() const;

    Weak<Scene> g_scene;
    bool IsShengQing = false;
    ListFiller<RankRow> m_rows;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel::hundreds
