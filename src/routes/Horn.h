// The loudspeaker: the composer and the history.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

struct LabaData {
    // How many horns the opener knows of. The composer asks again.
    int num = 0;
    // Both are the backpack's.
    std::function<void(int hornsLeft)> refreshNumCb;
    Callback showBackpackCb;
};

// One line of the history.
struct HornLine {
    QString content;
    // Nothing for a line of the system.
    std::optional<Uid> uid;
};

namespace routes {
inline constexpr Route<LabaData> LabaLayer{"app.publicSrc.views.LabaLayer"};
inline constexpr Route<std::vector<HornLine>> SpeakRecord{"app.publicSrc.views.SpeakRecord"};
} // namespace routes

} // namespace quorvel
