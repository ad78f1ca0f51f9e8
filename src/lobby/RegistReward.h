// The welcome gift of a new registration: its items, one claim, a rain of coins, and gone 2.5 s later.
#pragma once

#include "base/Json.h"
#include "routes/Read.h"
#include "services/Waiting.h"
#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {

struct Services;

struct RegistRewardConfig {
    // 0 for the gift of every new player; 3 or 4 for the one of a Facebook or LINE registration.
    int loginType = 0;
    RegAward regReward;
    Callback closeCallBack;
    Callback sureCallBack;
};

// A plain layer on its scene: the dialog manager and the back key know nothing of it.
class RegistReward final : public Layer {
public:
    RegistReward(Services& services, RegistRewardConfig config);

private:
    void configReward();
    void configPos(const Node& item, int index, int total) const;
    void claim();
    void onGetTaskMore();

    Services& m_services;
    RegistRewardConfig m_config;
    Button m_get;
    std::vector<Node> m_items;
    Waiting m_request{m_services, this};
};

} // namespace quorvel
