// What the login scene opens.
#pragma once

#include "routes/Route.h"

#include <QString>

#include <optional>

namespace quorvel {

struct BanData {
    std::optional<QString> id;
    // Unix seconds.
    std::optional<qint64> time;
    std::optional<QString> reason;
};

namespace routes {
inline constexpr Route<BanData> NoLoginLayer{"app.publicSrc.NoLoginLayer"};
} // namespace routes

} // namespace quorvel
