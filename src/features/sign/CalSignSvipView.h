// The SVIP daily award of the calendar: the ladder of SVIP levels with each one's daily chips, the player's level, and
// the claim of what is left today; without SVIP the claim leads to the shop.
#pragma once

#include "features/sign/SvipLadder.h"
#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class CalSignSvipView final : public Dialog {
public:
    explicit CalSignSvipView(Services& services);

    void onShow(const CalSignSvipData& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void sendGetData();
    void enterUi(const SvipDailyAward& award);
    void setClaimable(bool claimable) const;
    void setClaimText(const QString& key, Chips payable);
    void placeIcons(const SvipDailyAward& award, svip::Rows rows);
    void createGetFinish();
    void claim();
    void updataGetCoin(const SvipReceived& received);
    // An award whose answer never came went if the award, read after it, has less left to pay than before it.
    void askWhetherPaid(Chips payableBefore, std::function<void(bool went)> told);
    void sendCalSignTips();
    QString signFolder() const;

    Services& m_services;
    Node m_frame = find("imgBg");
    Button m_claim = find<Button>("btnGetReward");
    CalSignSvipData m_data;
    SvipDailyAward m_award;
    std::vector<Node> m_icons;
    Node m_ownIcon;
    bool m_calendarHasAward = false;
    // The claim on its way (what was payable before it), and one that ended without its answer: nothing is claimed
    // again until the award, read afresh and shown, says whether it was paid.
    Unsettled<Chips> m_unsettled{m_services, this,
                                 [this](Chips before, auto told) { askWhetherPaid(before, std::move(told)); },
                                 [this](Chips, bool went) {
                                     if (went)
                                         m_services.lobby.balanceStale.notify();
                                 }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
