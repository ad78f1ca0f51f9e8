// Where a newcomer enters the id of the player who invited him; a bound newcomer with a reward waiting gets it here.
#pragma once

#include "routes/Engagement.h"
#include "routes/Read.h"
#include "services/BalanceAround.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

// The reward that a bound newcomer gets: none unless the reply's own code inside `data` says it is paid.
struct NewcomerReward {
    std::optional<InviteReward> reward;

    bool operator==(const NewcomerReward&) const = default;
    static std::optional<NewcomerReward> decode(const Json& data);
};

class InviteActBindIdTipsLayer final : public Dialog {
public:
    // The server's answers to a binding.
    enum BindCode { ownId = 201, emptyId = 202, noSuchId = 203, notFreshman = 204, rewardWaits = 206, bound = 207 };

    explicit InviteActBindIdTipsLayer(Services& services);

    void onShow(const InviteBindData& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void onEdit(EditBox::Event event);
    void sendInviteId();
    void onRecData(const Outcome& outcome);
    void claimReward();
    // A claim whose answer never came went if the balance, read after it, is above the one just before it.
    void askWhetherPaid(std::function<void(bool went)> told);
    void onGetInviteActiveTips(const NewcomerReward& reward);
    void refresh(bool showPlayTip) const;

    Services& m_services;
    EditBox m_edit = find<EditBox>("editId");
    Label m_shown = find<Label>("txtIdShown");
    Node m_placeholder = find("txtPlaceholder");
    std::function<void(bool)> m_refreshCb;
    BalanceAround m_balance{m_services, this};
    // What the balance gained across a claim that ended without its answer.
    Chips m_gained = 0;
    // The reward's claim on its way, and one that ended without its answer: neither the id nor the claim goes again
    // until the balance says whether it was paid.
    Unsettled<bool> m_unsettled{m_services, this, [this](bool, auto told) { askWhetherPaid(std::move(told)); },
                                [this](bool, bool went) {
                                    if (went)
                                        onGetInviteActiveTips({InviteReward{.gold = m_gained}});
                                }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
