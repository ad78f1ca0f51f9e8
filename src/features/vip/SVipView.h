// The SVIP screen: the player's place on the SVIP ladder with a bar towards the next level, a card of privileges for
// every level, highest first, the rules, and the top-up that climbs it.
#pragma once

#include "features/vip/SvipInfo.h"
#include "routes/Vip.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class SVipView final : public Dialog {
public:
    // A level takes the first tier whose top is at or above it; the last tier also takes any level above it.
    struct Tier {
        int index;
        // Of the level number's left middle, y-up in the card.
        Point numberAt;
    };
    static std::optional<Tier> tierOf(int level);
    static constexpr int rowCount = 5;

    explicit SVipView(Services& services);

    void onShow(const SVipData& data);
    bool isKeptWhenClosed() const override { return false; }
    // `hallHeadLv` runs here, once, however the screen goes.
    void clear() override;

private:
    void ask();
    void fill(const SvipInfo& info);
    void showHeader(const SvipInfo& info);
    Node makeCard(int level, const SvipLevel& privileges) const;
    void showRules();
    void upgrade();
    void onPurchase(const PayResult& result);

    Services& m_services;
    SVipData m_data;
    QString m_rules;
    qint64 m_gid = 0;
    // Set after a purchase: a fill then changes only the header.
    bool m_refresh = false;
    ListView m_cards = find<ListView>("lvCards");
    RowsInViewFirst m_cardsBuilt{m_cards, owner()};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
