// The invite-friends activity: its rules from the server's reward settings, the player's own id, the invited
// newcomers on a bar of point milestones that are claimed once each, and the button that binds an inviter's id or,
// once bound, leads the newcomer to play.
#pragma once

#include "features/invite/InviteRules.h"
#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class InviteActiveView final : public Dialog {
public:
    static inline const QColor claimedGrey{127, 127, 127};

    // The rule lines, numbered from 1, each but the last followed by a line break.
    static QString rulesText(const InviteExplain& explain, const Services& services);

    explicit InviteActiveView(Services& services);

    void onShow(const InviteActiveData& data);
    bool isKeptWhenClosed() const override { return false; }
    // The lobby asks again for a waiting newcomer reward and the milestones' red point, whichever way it goes.
    void clear() override;

private:
    enum class Mode { None, Bind, Play };

    QString counted(qint64 number, const QString& word, const char* singular) const;

    void sendGetData();
    void enterUi(const InviteExplain& explain);
    void showMilestones(const InviteExplain& explain);
    void claimMilestone(int position, const Node& mark, qint64 reward);
    void markClaimed(const Node& mark) const;
    // A claim whose answer never came went if the activity, read after it, has its milestone claimed.
    void askWhetherClaimed(int position, std::function<void(bool went)> told);
    void enterPlayTips();
    void bindOrPlay();

    Services& m_services;
    Button m_bindOrPlay = find<Button>("btnIdOrGet");
    Node m_track = find("pnlTrack");
    Template m_nodeTemplate = find<Template>("nodeTemplate");
    Label m_invited = find<Label>("txtInvited");
    QString m_invitedSuffix;
    Mode m_mode = Mode::None;
    QString m_bindId;
    QString m_bindIdRewardNum;
    QString m_bindPlayNum;
    bool m_isEnterPlayTips = false;
    Callback m_refreshHallCb;
    std::vector<Node> m_marks;
    // The claim on its way (its milestone, from 1), and one that ended without its answer: no milestone is claimed
    // again until the activity, read afresh and shown, says whether it was.
    Unsettled<int> m_unsettled{m_services, this,
                               [this](int position, auto told) { askWhetherClaimed(position, std::move(told)); },
                               [](int, bool) {}};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
