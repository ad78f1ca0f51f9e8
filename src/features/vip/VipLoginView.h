// The VIP login reward: the chips that an active member may collect for logging in today, collected with one button.
#pragma once

#include "routes/Vip.h"
#include "services/Unsettled.h"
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
    // A claim whose answer never came went if the reward, read after it, has nothing left to collect today.
    void askWhetherClaimed(std::function<void(bool went)> told);

    Services& m_services;
    // The claim on its way, and one that ended without its answer: nothing is claimed again until the reward, read
    // afresh, says whether it went.
    Unsettled<bool> m_unsettled{m_services, this, [this](bool, auto told) { askWhetherClaimed(std::move(told)); },
                                [this](bool, bool went) {
                                    if (went)
                                        onClaimed();
                                }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
