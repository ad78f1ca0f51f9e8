// The VIP renewal: the player's membership with its days left and privileges, a renewal of the same level, and the way
// on to an upgrade below the top level. It asks for nothing: it shows the reply that its opener received.
#pragma once

#include "routes/Vip.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class VipRenewView final : public Dialog {
public:
    static constexpr double headScale = 0.43;
    static constexpr Millis hintFade = 500ms;
    static constexpr Millis hintShown = 4500ms;

    explicit VipRenewView(Services& services);

    // Without a record the screen stays empty.
    void onShow(const std::optional<VipRenewData>& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void fill(const VipRenewData& data);
    void renew();
    void upgrade();

    Services& m_services;
    // The goods, the price and the level, once filled.
    std::optional<VipRenewData> m_data;
};

} // namespace quorvel
