// The dialogs of the start-up.
#pragma once

#include "base/Json.h"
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

// The hall server that the `data` of "login.beforeLogin" names: the first entry of `svr.hall`, a host and a port.
struct HallServer {
    static constexpr qsizetype longestHost = 253;

    QString host;
    quint16 port = 0;

    bool operator==(const HallServer&) const = default;
    // Nothing unless the host is a host name or an IP address and the port is from 1 to 65535.
    static std::optional<HallServer> decode(const Json& data);
};

// Whether the `upd` of that `data` offers a newer version: `newVer` other than none, "0" or false.
struct UpdateNews {
    bool newVersion = false;

    bool operator==(const UpdateNews&) const = default;
    static std::optional<UpdateNews> decode(const Json& upd);
};

namespace routes {
inline constexpr Route<CountryPickerData> FirstLoginPop{"app.publicSrc.Login.FirstLoginPop"};
inline constexpr Route<UpdatePromptData> updataView{"app.publicSrc.dialog.updataView"};
// Takes what the sign-in said an update brought.
inline constexpr Route<UpdateAward> updataReward{"app.publicSrc.dialog.updataReward"};
} // namespace routes

} // namespace quorvel
