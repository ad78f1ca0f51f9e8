// The top-up activity's panel: the period, and a ladder of tiers, each with the top-up total that reaches it and two
// awards; a tier out of reach leads to the shop, a reached one is claimed once, a claimed one shows as done.
#pragma once

#include "features/active/PointsCap.h"
#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "stage/View.h"

namespace quorvel {

// What a claimed tier gives: the awards that read, in the server's order.
struct ChargePaid {
    std::vector<ChargeAward> awards;

    bool operator==(const ChargePaid&) const = default;
    static std::optional<ChargePaid> decode(const Json& data) { return ChargePaid{ChargeAward::listOf(data)}; }
};

class ChargeActiveNode final : public View {
public:
    static constexpr int activityId = 4;

    enum class TierState { Go = 1, Claim = 2, Done = 3 };
    // A tier out of reach is to go for, whatever the server says of it.
    static TierState stateOf(qint64 paynum, const ChargeActivity::Tier& tier);
    // The popup's entries: each award that gives something, its amount directly followed by its name.
    static std::vector<RewardShown> rewardsOf(const std::vector<ChargeAward>& awards, const QString& imageBase);

    // `refresh` asks the activities dialog for the activity again, which replaces this panel.
    ChargeActiveNode(Services& services, const ChargeActivity& data, Callback refresh);

private:
    void refreshListView();
    void fillRow(const Node& row, const ChargeActivity::Tier& tier);
    void claim(const QString& unikey, const Node& button);
    void sendClaim(const QString& unikey, bool ignoreCap, const Node& button = {});
    void onReceiverTaskReward(const PointsClaim<ChargePaid>& claim, const QString& unikey);
    // A claim whose answer never came went if the activity, read after it, has its tier done.
    void askWhetherClaimed(const QString& unikey, std::function<void(bool went)> told);
    QString imageBase() const;

    Services& m_services;
    ChargeActivity m_data;
    Callback m_refresh;
    ListView m_list = find<ListView>("ListView_charge");
    Template m_template = find<Template>("Panel_item");
    RowsInViewFirst m_rowsBuilt{m_list, owner()};
    PointsCap m_cap{m_services, owner()};
    // The claim on its way (its tier's key), and one that ended without its answer: no tier is claimed again until
    // the activity, read afresh, says whether it was; the panel is then built again from the server's.
    Unsettled<QString> m_unsettled{
        m_services, owner(), [this](const QString& unikey, auto told) { askWhetherClaimed(unikey, std::move(told)); },
        [this](const QString&, bool) { m_refresh(); }};
    Waiting m_claim{m_services, owner()};
};

} // namespace quorvel
