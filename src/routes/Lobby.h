// The lobby's own dialogs, and what the dialogs opened on the lobby may ask of it.
#pragma once

#include "routes/Route.h"

#include <optional>

namespace quorvel {

// The lobby is one: a dialog that finds it as its parent or as the running scene reports back through these, and at
// a table calls nothing.
class LobbyCalls {
public:
    virtual ~LobbyCalls() = default;

    // Each asks again for what one red point shows.
    virtual void sendTask() = 0;
    virtual void sendActive() = 0;
    virtual void sendEmail() = 0;
    virtual void sendFriendTips() = 0;
    // The VIP login reward, shown when a valid VIP has one waiting: asked while the local VIP record is valid, or
    // always, for the server to decide. And a fresh list of the newcomer tasks.
    virtual void sendLoginVip() = 0;
    virtual void askLoginVip() = 0;
    virtual void askNovice() = 0;
    // After the own profile has changed the head picture, or the nick.
    virtual void chagneIcon() = 0;
    virtual void updateName() = 0;
};

struct SelectRoomData {
    // 3001, the three-card game, or 5001, hold'em. Without one the list asks for nothing.
    std::optional<int> gameID;
};

namespace routes {
inline constexpr Route<SelectRoomData> SelectRoom{"app.publicSrc.views.SelectRoom"};
} // namespace routes

} // namespace quorvel
