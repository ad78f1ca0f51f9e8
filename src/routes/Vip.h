// The VIP and SVIP screens.
#pragma once

#include "routes/Route.h"

namespace quorvel {

namespace routes {
inline constexpr Route<> SVipView{"app.publicSrc.vip.SVipView"};
} // namespace routes

} // namespace quorvel
