// The VIP and SVIP screens.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

// A VIP level as it is sold, with the privileges of its seven lines.
struct VipOffer {
    // 1 copper, 2 silver, 3 gold; 0 where the reply gives none of these.
    int level = 0;
    // Empty when the reply has none: then there is nothing to buy.
    QString gid;
    // The price, and the days and the discount of the offer line, shown as they come.
    QString money;
    QString exp_day;
    QString dis;
    // Privilege lines 1 to 3.
    Chips gold = 0;
    Chips loginGold = 0;
    qint64 magicProp = 0;
    // Privilege lines 4 to 7, ready texts.
    QString mark;
    QString emotion;
    QString special_effect;
    QString service;

    // An object with none of the fields is an empty offer; nothing only for what is not an object.
    bool operator==(const VipOffer&) const = default;
    static std::optional<VipOffer> decode(const Json& offer);
};

// The `data` of the reply to "user.vipInfo": the renewal of the player's level.
struct VipRenewData {
    VipOffer vip;
    // The player's level, 1 to 3, or 0; and the days left.
    int level = 0;
    qint64 day = 0;

    // Either member may be missing and then counts as empty; nothing for a `data` that is not an object.
    bool operator==(const VipRenewData&) const = default;
    static std::optional<VipRenewData> decode(const Json& data);
};

// The upgrades of the reply to "user.vipUpgrade", one for each level 1 to 3 in the order given; an offer of any other
// level is left out, since its level picks its page, picture and name.
std::vector<VipOffer> vipUpgrades(const Json& data);

// The `data` of the reply to "user.vipLogin".
struct VipLoginReward {
    Chips gold = 0;
    // Shown as they come.
    QString login_gold;
    QString login_add_gold;

    bool operator==(const VipLoginReward&) const = default;
    static std::optional<VipLoginReward> decode(const Json& data);
};

struct SVipData {
    // Opened from the shop: a purchase that did not succeed closes it, in place of opening the shop again.
    bool isShopEnter = false;
    // Runs when the screen closes.
    Callback hallHeadLv;
};

namespace routes {
inline constexpr Route<SVipData> SVipView{"app.publicSrc.vip.SVipView"};
// Without a record the screen stays empty.
inline constexpr Route<std::optional<VipRenewData>> VipRenewLayer{"app.publicSrc.vip.VipRenewLayer"};
inline constexpr Route<> VipUpdateLayer{"app.publicSrc.vip.VipUpdateLayer"};
// Without a record the popup asks for the reward itself.
inline constexpr Route<std::optional<VipLoginReward>> VipLoginLayer{"app.publicSrc.vip.VipLoginLayer"};
} // namespace routes

} // namespace quorvel
