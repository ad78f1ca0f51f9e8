// The feedback form.
#pragma once

#include "routes/Route.h"

namespace quorvel::routes {

inline constexpr Route<> FeedBackView{"app.publicSrc.setting.FeedBackView"};

} // namespace quorvel::routes
