// The backpack of the own props, which the own profile opens.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

#include <functional>

namespace quorvel {

struct BackpackData {
    // A rename card was used: true asks the profile to rename from the backpack.
    std::function<void(bool isBackpack)> renameItemCb;
    // Shows the profile again; runs however the backpack closes.
    Callback onShowCb;
};

namespace routes {
inline constexpr Route<BackpackData> BackpackLayer{"app.publicSrc.UserInfo.BackpackLayer"};
} // namespace routes

} // namespace quorvel
