/*
 * Takes an inviter's id, sends it to be bound and, where the answer says that a reward waits,
 * claims it with a second request. The id travels from the edit box to the label m_shown, from
 * which it is sent. m_unsettled keeps track of the claim, and m_balance notes the chips before it,
 * so that askWhetherPaid can tell from a rise whether it was paid.
 */
#include "features/invite/InviteActBindIdTipsLayer.h"

#include "features/invite/InviteRules.h"
#include "routes/Read.h"
#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr int editLimit = 200;

} // namespace

// Tells three cases apart: nothing for data that is no object, an answer without a reward for a
// code other than codeOk, and the decoded reward for codeOk.
std::optional<NewcomerReward> NewcomerReward::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    if (intIn(data["code"], codeOk, codeOk) != codeOk)
        return NewcomerReward{};
    return NewcomerReward{InviteReward::decode(data)};
}

InviteActBindIdTipsLayer::InviteActBindIdTipsLayer(Services& services)
    : Dialog(services, "InviteActiveBindIdTips"), m_services(services)
{
    m_edit.setLimit(editLimit);
    m_edit.onEdit([this](EditBox::Event event) { onEdit(event); });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
    m_services.ui.onClick(find("btnOk"), [this] { sendInviteId(); });
}

void InviteActBindIdTipsLayer::onShow(const InviteBindData& data)
{
    m_refreshCb = data.refreshCb;
    const Label offer = find<Label>("txtDes");
    offer.setText(data.num && data.coin ? m_services.texts("invite_active_invite_reward", *data.num, *data.coin)
                                        : QString());
}

void InviteActBindIdTipsLayer::onEdit(EditBox::Event event)
{
    // Editing starts from blank. The box is emptied again at the end, so the label holds the id,
    // and a text of spaces alone leaves no id to send.
    if (event == EditBox::Event::Began) {
        m_edit.setText({});
        m_shown.hide();
        m_placeholder.hide();
        return;
    }
    if (event != EditBox::Event::Ended)
        return;
    const QString typed = m_edit.text().trimmed();
    m_edit.setText({});
    m_shown.show();
    m_shown.setText(typed.isEmpty() ? QString() : cutInviterId(typed));
    m_placeholder.setVisible(typed.isEmpty());
}

void InviteActBindIdTipsLayer::sendInviteId()
{
    const QString id = m_shown.text();
    if (id.isEmpty())
        return m_services.ui.showToast(m_services.texts("cannot_be_empty"));
    // While a claim is owed, a tap settles that claim and sends no new bind.
    if (m_unsettled.owed())
        return m_unsettled.settle();
    m_request.change<Outcome>(CMD::CLIENT_INV_ACT_BIND_ID, Query("invitescore.getReward").add("fromid", id),
                              [this](const Outcome& outcome) { onRecData(outcome); },
                              {.hold = find("btnOk"), .overlay = true});
}

void InviteActBindIdTipsLayer::refresh(bool showPlayTip) const
{
    if (m_refreshCb)
        m_refreshCb(showPlayTip);
}

void InviteActBindIdTipsLayer::onRecData(const Outcome& outcome)
{
    const auto toast = [this](const char* key) { m_services.ui.showToast(m_services.texts(key)); };
    // The codes from ownId to notFreshman leave the dialog open for another try. A bound id and
    // unlisted codes refresh the caller and close, and bound alone passes true.
    switch (outcome.code) {
    case bound:
        refresh(true);
        return clearDialog();
    case rewardWaits:
        return claimReward();
    case ownId:
        return toast("invite_active_bind_my_id");
    case emptyId:
        return toast("cannot_be_empty");
    case noSuchId:
        return toast("invite_active_bind_not_exist_id");
    case notFreshman:
        return toast("invite_active_not_freshman");
    default:
        if (!outcome.msg.isEmpty())
            m_services.ui.showToast(outcome.msg);
        refresh(false);
        return clearDialog();
    }
}

void InviteActBindIdTipsLayer::claimReward()
{
    // The reward is paid by this very ask.
    const bool first = !m_unsettled.onItsWay();
    // The balance is noted for the first send alone; a repeat would otherwise replace it with one
    // that may already hold the reward.
    m_unsettled.send(true, [&] {
        if (first)
            m_balance.before(m_request);
        return m_request.change<NewcomerReward>(CMD::CLIENT_INV_ACT_BIND_ID_REWARD, Query("invitescore.getNewReward"),
                                                [this](const NewcomerReward& reward) {
                                                    m_unsettled.answered();
                                                    onGetInviteActiveTips(reward);
                                                },
                                                {.hold = Held::screen(), .onFailure = m_unsettled.unanswered()});
    });
}

void InviteActBindIdTipsLayer::askWhetherPaid(std::function<void(bool went)> told)
{
    // Nothing else pays chips while the claim waits, so a rise is the reward's.
    m_balance.after(m_request, [this, told = std::move(told)](Chips before, Chips after) {
        // With 1000 before and 1500 after, m_gained is 500 and the claim counts as paid; equal
        // balances give 0 and not paid.
        m_gained = after - before;
        told(after > before);
    });
}

void InviteActBindIdTipsLayer::onGetInviteActiveTips(const NewcomerReward& reward)
{
    // An answer without a reward, or with an empty one, opens nothing and leaves this dialog as it
    // is.
    if (!reward.reward || reward.reward->isEmpty())
        return;
    m_services.dialogs.showDialog(routes::InviteActiveRewardView,
                                  {.rsp = *reward.reward, .refreshCb = owner().guard([this] {
                                       refresh(false);
                                       clearDialog();
                                   })});
}

} // namespace quorvel
