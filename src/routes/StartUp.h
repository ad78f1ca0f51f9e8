// The dialogs of the start-up.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Read.h"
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

// The reward of an update, from the login reply's `upd`: the amount as the server writes it.
struct UpdateReward {
    static constexpr qsizetype amountLimit = 40;

    QString amount;

    bool operator==(const UpdateReward&) const = default;
    // Nothing without the amount.
    static std::optional<UpdateReward> decode(const Json& upd)
    {
        if (!upd["msg"].isSet())
            return std::nullopt;
        return UpdateReward{textOf(upd["msg"], amountLimit)};
    }
};

namespace routes {
inline constexpr Route<CountryPickerData> FirstLoginPop{"app.publicSrc.Login.FirstLoginPop"};
inline constexpr Route<UpdatePromptData> updataView{"app.publicSrc.dialog.updataView"};
inline constexpr Route<UpdateReward> updataReward{"app.publicSrc.dialog.updataReward"};
} // namespace routes

} // namespace quorvel
