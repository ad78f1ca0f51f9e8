// The VIP upgrade: a page for each level the player can move up to, highest first, and the purchase of the level on
// the page shown.
#pragma once

#include "routes/Vip.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

// The upgrades the player can buy, as `vipUpgrades` reads them. Nothing for a reply whose data is no list.
struct VipUpgrades {
    std::vector<VipOffer> offers;

    bool operator==(const VipUpgrades&) const = default;
    static std::optional<VipUpgrades> decode(const Json& data);
};

class VipUpdateView final : public Dialog {
public:
    static constexpr double headScale = 0.5;

    struct Arrows {
        bool left = false;
        bool right = false;
        bool operator==(const Arrows&) const = default;
    };
    // Which page arrows show on page `page` (from 0) of `pages`.
    static Arrows arrowsFor(int page, int pages);

    explicit VipUpdateView(Services& services);

    void onShow() {}
    bool isKeptWhenClosed() const override { return false; }

private:
    void showOffers(std::vector<VipOffer> offers);
    void select(int page);
    void buy();

    Services& m_services;
    PageView m_pages = find<PageView>("pvOffers");
    std::vector<VipOffer> m_offers;
    std::optional<VipOffer> m_selected;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
