/*
 * Turns an invitation reward into the entries of the shared popup and leaves the showing to the
 * base class.
 */
#include "features/invite/InviteActiveRewardView.h"

#include "services/Services.h"

namespace quorvel {

std::vector<RewardShown> InviteActiveRewardView::entriesOf(const InviteReward& reward, const Services& services)
{
    const QString base = services.addresses().reward;
    std::vector<RewardShown> list;
    // Gold and score are tested separately, so a reward may give two entries, one or an empty
    // list.
    if (reward.gold > 0)
        list.push_back(
            {.name = services.formats.getStringGold(double(reward.gold)) + services.texts("invite_active_coin"),
             .img = reward.gold_icon,
             .dUrl = base + reward.gold_icon,
             .imgPath = "table/money_bag"});
    if (reward.score > 0)
        // The chips are short and the points written as the server counts them.
        list.push_back({.name = QString::number(reward.score) + services.texts("invite_active_intergral"),
                        .img = reward.score_icon,
                        .dUrl = base + reward.score_icon,
                        .imgPath = "icon/star"});
    return list;
}

// Hides the base's onShow, which is called by its full name here; the caller's refresh callback is
// passed on unchanged.
void InviteActiveRewardView::onShow(const InviteRewardData& data)
{
    CalSignRewardView::onShow({.list = entriesOf(data.rsp, m_services), .refreshCb = data.refreshCb});
}

} // namespace quorvel
