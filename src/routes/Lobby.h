// The lobby's own dialogs, and what the dialogs opened on the lobby may ask of it.
#pragma once

#include "base/Signal.h"
#include "base/Types.h"
#include "routes/Route.h"
#include "wire/YuleGameList.pb.h"
#include "wire/general.pb.h"

#include <optional>
#include <vector>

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

// What the lobby's popups have done, kept across its visits, since each entry builds the hall anew; logout clears it.
struct LobbyFlow {
    // The Facebook or LINE gift of this login's registration has been set up: it shows once per login.
    bool registrationGiftSet = false;
    // The calendar sign-in has opened by itself: once per run until logout.
    bool calendarOpened = false;

    void clear() { *this = {}; }
};

// One stake level of a room list, as its button shows it and as the room entry names it.
struct RoomLevel {
    int level = 0;
    int num = 0;
    // The ante, or hold'em's small blind.
    Chips basechips = 0;
    Chips limitmin = 0;
    // 0 for none.
    Chips limitmax = 0;
    QString roomname;

    bool operator==(const RoomLevel&) const = default;
};

// The stake levels of the three-card game, and of hold'em. A level out of `1` to `highestLevel`, or a stake below
// nothing or beyond the most chips, is left out, since the room entry would name it; counts and limits below nothing
// are none.
struct RoomLevels {
    using Message = general_pb::GeneralCfg;
    static constexpr int highestLevel = 99;
    std::vector<RoomLevel> levels;

    static std::optional<RoomLevels> decode(const Message& list);
};

struct HoldemLevels {
    using Message = general_pb::TexasList;
    std::vector<RoomLevel> levels;

    static std::optional<HoldemLevels> decode(const Message& list);
};

// A variant of the three-card game that the server offers, with the players in it now.
struct VariantEntry {
    int gameid = 0;
    int subgameid = 0;
    int num = 0;

    bool operator==(const VariantEntry&) const = default;
};

// The variants: one whose ids are not above nothing is left out, since its button would enter it; a count below
// nothing is none.
struct VariantList {
    using Message = YuleGameList_pb::GeneralList;
    std::vector<VariantEntry> entries;

    static std::optional<VariantList> decode(const Message& list);
};

struct SelectRoomData {
    // 3001, the three-card game, or 5001, hold'em. Without one the list asks for nothing.
    std::optional<int> gameID;
};

namespace routes {
inline constexpr Route<SelectRoomData> SelectRoom{"app.publicSrc.views.SelectRoom"};
} // namespace routes

} // namespace quorvel
