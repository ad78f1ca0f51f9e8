// The chips and points that the invitations have just credited, shown as the shared reward popup shows its items.
#pragma once

#include "features/reward/CalSignRewardView.h"

namespace quorvel {

class InviteActiveRewardView final : public CalSignRewardView {
public:
    // The chips first, then the points; an amount of 0 gives no entry.
    static std::vector<RewardShown> entriesOf(const InviteReward& reward, const Services& services);

    explicit InviteActiveRewardView(Services& services) : CalSignRewardView(services), m_services(services) {}

    void onShow(const InviteRewardData& data);

private:
    Services& m_services;
};

} // namespace quorvel
