// The dialogs of the start-up.
#pragma once

#include "base/Types.h"
#include "core/UserInfo.h"
#include "routes/Route.h"

namespace quorvel {

struct CountryPickerData {
    // The district and the language are set by the time it runs.
    Callback callback;
};

struct UpdatePromptData {
    enum class Type { Normal_one, Upgrade_unmandatory };

    std::optional<QString> str;
    Type diaLogType = Type::Upgrade_unmandatory;
    // The prompt stays open unless this closes it.
    Callback callfunc;
    Callback cancelCallback;
};

namespace routes {
inline constexpr Route<CountryPickerData> FirstLoginPop{"app.publicSrc.Login.FirstLoginPop"};
inline constexpr Route<UpdatePromptData> updataView{"app.publicSrc.dialog.updataView"};
// Takes what the sign-in said an update brought.
inline constexpr Route<UpdateAward> updataReward{"app.publicSrc.dialog.updataReward"};
} // namespace routes

} // namespace quorvel
