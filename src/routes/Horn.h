// The loudspeaker.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

namespace quorvel {

struct LabaData {
    // How many horns the opener knows of. The composer asks again.
    int num = 0;
    // Both are the backpack's.
    std::function<void(int hornsLeft)> refreshNumCb;
    Callback showBackpackCb;
};

namespace routes {
inline constexpr Route<LabaData> LabaLayer{"app.publicSrc.views.LabaLayer"};
} // namespace routes

} // namespace quorvel
