// The settings, help and feedback screens.
#pragma once

#include "routes/Route.h"

#include <QString>

namespace quorvel {

struct FeedBackData {
    // The user id to report under, for somebody who is not signed in.
    QString id;
};

namespace routes {
inline constexpr Route<FeedBackData> FeedBackView{"app.publicSrc.setting.FeedBackView"};
} // namespace routes

} // namespace quorvel
