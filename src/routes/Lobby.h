// The lobby's own dialogs, and what the dialogs opened on the lobby may ask of it.
#pragma once

#include "base/Signal.h"
#include "routes/Route.h"

#include <optional>

namespace quorvel {

// What any screen may ask of the lobby, wherever it was opened: over the lobby, over a table, over another dialog.
// The lobby hears these while it runs; elsewhere they ask nothing, since the lobby asks for all of it again each time
// it is entered. The balance is the exception: whoever shows it (the lobby's bar, a table's chips) asks again.
struct LobbyCalls {
    enum class RedPoint { Task, Active, Email, FriendTips };

    // What one red point shows may have changed.
    Signal<RedPoint> redPointStale;
    // The player's balance may have changed: a claim, a fee or a purchase has been carried out.
    Signal<> balanceStale;
    // The VIP login reward, shown when a valid VIP has one waiting: asked while the local VIP record is valid, or
    // always, for the server to decide. And a fresh list of the newcomer tasks.
    Signal<> loginVipWanted;
    Signal<> loginVipAsked;
    Signal<> noviceWanted;
    // The onboarding's steps that the lobby shows: the registration gift and the calendar sign-in.
    Signal<> registGiftWanted;
    Signal<> calendarSignWanted;
    // The own profile has changed the head picture, or the nick.
    Signal<> headChanged;
    Signal<> nameChanged;
};

struct SelectRoomData {
    // 3001, the three-card game, or 5001, hold'em. Without one the list asks for nothing.
    std::optional<int> gameID;
};

namespace routes {
inline constexpr Route<SelectRoomData> SelectRoom{"app.publicSrc.views.SelectRoom"};
} // namespace routes

} // namespace quorvel
