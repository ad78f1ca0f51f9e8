// The profiles of players.
#pragma once

#include "routes/Route.h"
#include "stage/View.h"

#include <optional>

namespace quorvel {

struct OtherProfileData {
    Uid uid = 0;
    bool isFriend = false;
    // Only at a table: the table, and the chips that it shows for the player.
    Weak<Scene> scene;
    std::optional<Chips> money;
};

struct TableProfileData {
    // A TableTalk.
    Weak<Scene> scene;
    Uid uid = 0;
    std::optional<Chips> money;
    // Shows the best hold'em hand in place of the best three cards.
    bool isDZPK = false;
};

namespace routes {
inline constexpr Route<TableProfileData> UserInfoGame{"app.publicSrc.UserInfo.UserInfoGame"};
inline constexpr Route<> UserInfoMy{"app.publicSrc.UserInfo.UserInfoMy"};
inline constexpr Route<OtherProfileData> UserInfoOther{"app.publicSrc.UserInfo.UserInfoOther"};
} // namespace routes

} // namespace quorvel
