// Where a newcomer enters the id of the player who invited him; a bound newcomer with a reward waiting gets it here.
#pragma once

#include "routes/Engagement.h"
#include "routes/Read.h"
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
    void onGetInviteActiveTips(const NewcomerReward& reward);
    void refresh(bool showPlayTip) const;

    Services& m_services;
    EditBox m_edit = find<EditBox>("editId");
    Label m_shown = find<Label>("txtIdShown");
    Node m_placeholder = find("txtPlaceholder");
    std::function<void(bool)> m_refreshCb;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
