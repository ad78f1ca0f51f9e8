// The rules of the two leaderboards: the weekly ranking's rules with the time left of the week and its ten prizes,
// and the wealth ranking's rules alone.
#pragma once

#include "routes/Friends.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/UiMgr.h"

namespace quorvel {

class RankHelp final : public Dialog {
public:
    static constexpr int rewardPlaces = RankRules::prizedPlaces;

    explicit RankHelp(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

private:
    void sendTopRule();
    void onReceiverTopRule(const RankRules& rules);
    void updataList(const QString& text, const std::vector<Chips>& rewards = {}, qint64 seconds = 0) const;
    void countDownTime(qint64 seconds) const;

    Services& m_services;
    // Those of the last reply, for the wealth tab.
    std::optional<RankRules> m_rules;
    std::vector<TabRecord> m_tabs;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
