#include "features/vip/VipLoginView.h"

#include "routes/Lobby.h"
#include "routes/Read.h"
#include "services/Services.h"
#include "ui/Rain.h"

namespace quorvel {

VipLoginView::VipLoginView(Services& services) : Dialog(services, "VipLoginLayer"), m_services(services)
{
    services.ui.onClick(find("btnOk"), [this] { claim(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void VipLoginView::onShow(const std::optional<VipLoginReward>& reward)
{
    if (reward)
        return fill(*reward);
    // Nothing is claimed before the popup knows what it claims: the reward read after an earlier claim is answered
    // after it, even one whose popup the back key took away.
    m_request.read<VipLoginReward>(CMD::CLIENT_LOGIN_VIP1, Query("user.vipLogin"),
                                   [this](const VipLoginReward& asked) { fill(asked); }, {.hold = find("btnOk")});
}

void VipLoginView::fill(const VipLoginReward& reward)
{
    // The total in full over its two parts, which show as the server writes them.
    find<Label>("txtGold").setText("x " + m_services.formats.number_format(reward.gold));
    find<Label>("txtLoginGold").setText(reward.login_gold);
    find<Label>("txtAddGold").setText(reward.login_add_gold);
}

void VipLoginView::claim()
{
    // The server pays once a day; one claim on its way at a time, the popup held whole while it waits (the mask
    // too), and one whose answer never came is asked after before the button claims again.
    m_unsettled.send(true, [&] {
        // A refusal is an answer too: nothing was paid, and the popup stays.
        return m_request.change<Outcome>(CMD::CLIENT_LOGIN_REWARD_VIP, Query("user.vipLoginReward"),
                                         [this](const Outcome& outcome) {
                                             m_unsettled.answered();
                                             if (outcome.code == codeOk)
                                                 onClaimed();
                                         },
                                         {.hold = layout(), .onFailure = m_unsettled.unanswered()});
    });
}

void VipLoginView::askWhetherClaimed(std::function<void(bool went)> told)
{
    m_request.read<VipLoginReward>(CMD::CLIENT_LOGIN_VIP1, Query("user.vipLogin"),
                                   [this, told = std::move(told)](const VipLoginReward& asked) {
                                       fill(asked);
                                       told(asked.gold <= 0);
                                   });
}

void VipLoginView::onClaimed()
{
    // Heard by the lobby while it runs, wherever the popup was opened.
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Task);
    Services& services = m_services;
    clearDialog();
    // On the scene, since the popup has gone; the balance follows the server's own refresh.
    GoldAnimation(services.stage.runningScene().node(), services.sound);
}

} // namespace quorvel
