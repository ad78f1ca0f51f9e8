// Which controls the player is offered at which moment.
#pragma once

#include "games/zjh/TableState.h"

namespace quorvel::zjh {

enum class Bar {
    None,
    // Fold, compare, call and raise.
    OwnTurn,
    // The others'-turn bar in its three forms: fold with auto-follow, fold with the short-stack all-in, fold alone.
    Waiting,
    ShortStack,
    FoldOnly,
};

enum class AllInButton { Hidden, AboveBar, InBar };

struct Controls {
    Bar bar = Bar::None;
    AllInButton allIn = AllInButton::Hidden;

    bool operator==(const Controls&) const = default;
};

bool isQuanYaVisible(const TableState& table);

Controls ownTurnControls(const TableState& table);
Controls othersTurnControls(const TableState& table);
// What becomes of the controls on show when the own money has changed.
Controls afterMoneyChange(Controls shown, const TableState& table);
// The same when the server has switched the all-in button.
Controls afterAllInSwitch(Controls shown, const TableState& table);

// Before seeing is allowed the button cannot be seen, but a tap on its place explains why.
enum class SeeButton { Hidden, Transparent, Shown };
SeeButton seeButtonWhenOffered(const TableState& table);

// The bet that auto-follow makes on the own turn, if it is ticked and the money covers the call.
std::optional<Bet> autoFollowBet(const TableState& table);

enum class SpectatorOffer { Nothing, QueuePlace, SitDown, Queue };
SpectatorOffer spectatorOffer(const TableState& table);

} // namespace quorvel::zjh
