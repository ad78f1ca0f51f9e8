// The VIP and SVIP screens.
#pragma once

#include "base/Json.h"
#include "routes/Route.h"

namespace quorvel {

namespace routes {
inline constexpr Route<> SVipView{"app.publicSrc.vip.SVipView"};
// Takes the `data` of the reply to "user.vipInfo".
inline constexpr Route<Json> VipRenewLayer{"app.publicSrc.vip.VipRenewLayer"};
// Takes the `data` of the reply to "user.vipLogin".
inline constexpr Route<Json> VipLoginLayer{"app.publicSrc.vip.VipLoginLayer"};
} // namespace routes

} // namespace quorvel
