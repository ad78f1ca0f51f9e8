// The VIP login reward: the chips that an active member may collect for logging in today, collected with one button.
#pragma once

#include "routes/Vip.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

class VipLoginView final : public Dialog {
public:
    explicit VipLoginView(Services& services);

    // Without a record it asks for the reward itself.
    void onShow(const std::optional<VipLoginReward>& reward);
    bool isKeptWhenClosed() const override { return false; }

private:
    void fill(const VipLoginReward& reward);
    void claim();
    void onClaimed();

    Services& m_services;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
