// The settings, help and feedback screens.
#pragma once

#include "routes/Route.h"

#include <QString>

namespace quorvel {

struct FeedBackData {
    // The user id to report under, for somebody who is not signed in.
    QString id;
    // Marks the entry of the earlier reports.
    bool isRedPointVisible = false;
};

struct HelpData {
    // Closing goes back to where it was opened, not to the settings.
    bool roomEnter = false;
};

namespace routes {
inline constexpr Route<> SettingInfo{"app.publicSrc.setting.SettingInfo"};
inline constexpr Route<HelpData> HelpView{"app.publicSrc.setting.HelpView"};
// The questions and answers, asked of the server at each opening.
inline constexpr Route<> WentiView{"app.publicSrc.setting.WentiView"};
inline constexpr Route<FeedBackData> FeedBackView{"app.publicSrc.setting.FeedBackView"};
} // namespace routes

} // namespace quorvel
