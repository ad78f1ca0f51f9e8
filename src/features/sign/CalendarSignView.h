// The monthly sign-in calendar: a ladder of the month's sign-ins of which today's fills the next cell once, the
// treasure box of the continuous-sign milestones, and the way to the SVIP daily award.
#pragma once

#include "features/sign/MonthSign.h"
#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class CalendarSignView final : public Dialog {
public:
    CalendarSignView(Services& services, const Node& parent);

    void onShow(const RefreshData& data);
    bool isKeptWhenClosed() const override { return false; }
    // Closed by its own controls (its close button, its mask, the close rule after a sign-in, the SVIP award), it runs
    // the opener's callback and the lobby's task check; cleared by others (the back key, a table entered), neither.
    // Whichever way it goes, the onboarding's next step.
    void clear() override;
    void onEnter() override;

private:
    void sendGetData();
    void enterUi(const MonthConfig& config);
    void addDay(int index, double height, bool doneToday);
    void fillDay(const Node& cell, const MonthDay& day) const;
    void markSigned(const Node& cell) const;
    void makeToday(const Node& cell, const MonthDay& day);
    void setContinuous(int continued);
    void setNextMilestone(int taken);
    void sendSignCurDay();
    void finishSignDay(const MonthSignResult& result);
    // A sign-in whose answer never came went if the month, read after it, has today signed.
    void askWhetherSigned(std::function<void(bool went)> told);
    void openTreasure(const MilestoneReached& reached);
    // After the popups of a sign-in: close, or stay for the SVIP award.
    void applyCloseRule();
    void sendSVipDailyReward();
    void openSvip();
    void handOver();
    void onClose();

    Services& m_services;
    Node m_parent;
    Node m_frame = find("imgBg");
    ScrollView m_grid = find<ScrollView>("sv");
    Template m_cell = find<Template>("signDayItem");
    Node m_select = find("imgSelect");
    // Counts the months laid out, so that the cells put off to the next beat belong to the month still shown.
    int m_layouts = 0;
    Callback m_refreshCb;
    MonthConfig m_config;
    // What the onboarding tells a new player of.
    std::optional<MonthDay> m_day2;
    std::optional<MonthDay> m_day7;
    // Today's cell and its reward, while it can be signed.
    Node m_todayCell;
    std::optional<MonthDay> m_todayDay;
    bool m_signedHere = false;
    std::vector<int> m_signedDays;
    bool m_svipHasDaily = false;
    bool m_closedItself = false;
    // Today's sign-in on its way, and one that ended without its answer: today is signed no more until the month,
    // read afresh and shown, says whether it was.
    Unsettled<bool> m_unsettled{m_services, this, [this](bool, auto told) { askWhetherSigned(std::move(told)); },
                                [this](bool, bool went) {
                                    if (went)
                                        m_services.lobby.balanceStale.notify();
                                }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
