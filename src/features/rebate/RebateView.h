// The profit rebate: the player's profit at the tables in this period against a ladder of stages, each paying points
// once its threshold is reached, with the time left in the period.
#pragma once

#include "features/active/PointsCap.h"
#include "features/rebate/Ladder.h"
#include "routes/Rebate.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class RebateView final : public Dialog {
public:
    static constexpr double rowHeight = 100;

    explicit RebateView(Services& services);

    void onShow(const RebateData& data);
    bool isKeptWhenClosed() const override { return false; }
    // The opener asks again whether a stage waits, whichever way the dialog goes.
    void clear() override;

private:
    void sendGetData();
    void enterUi(const RebateConf& conf);
    void startCountdown(qint64 seconds);
    void tick();
    void showText(const RebateConf& conf, Chips need);
    void buildLadder(const RebateConf& conf);
    void sendGetReward(bool ignoreCap);
    void onRecReward(const PointsClaim<RebatePaid>& claim);
    void onGetReward(qint64 award);
    // A claim whose answer never came went if the ladder, read after it, has its stage received.
    void askWhetherPaid(int unikey, std::function<void(bool went)> told);

    Services& m_services;
    Callback m_refreshCb;
    ListView m_list = find<ListView>("lvLadder");
    Template m_marker = find<Template>("markerTemplate");
    Node m_time = find("pnlTime");
    Node m_textPlace = find("nodeText");
    std::optional<RebateStage> m_selected;
    // Device time, whole seconds, at which the period ends.
    qint64 m_endsAt = 0;
    PointsCap m_cap{m_services, owner()};
    // The claim on its way (its stage's key), and one that ended without its answer: no stage is claimed again until
    // the ladder, read afresh and shown, says whether it was paid.
    Unsettled<int> m_unsettled{
        m_services, this, [this](int unikey, auto told) { askWhetherPaid(unikey, std::move(told)); }, [](int, bool) {}};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
