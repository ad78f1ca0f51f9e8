// The loudspeaker: the composer and the history.
#pragma once

#include "base/Json.h"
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

    bool operator==(const HornLine&) const = default;
};

// The reply to "user.getHornList": the recent lines, oldest first, as many as `most`. A line that names no sender, or
// a sender that is no player, is a line of the system; one that is not an object is none.
struct HornHistory {
    static constexpr size_t most = 200;
    // A sender's message of the composer's longest, after the sender's name.
    static constexpr qsizetype longestLine = 500;

    std::vector<HornLine> lines;

    // The `data` of any reply: a reply without one has no lines. Nothing for a reply that is not an object.
    static std::optional<HornHistory> decodeReply(const Json& reply);
};

namespace routes {
inline constexpr Route<LabaData> LabaLayer{"app.publicSrc.views.LabaLayer"};
inline constexpr Route<std::vector<HornLine>> SpeakRecord{"app.publicSrc.views.SpeakRecord"};
} // namespace routes

} // namespace quorvel
