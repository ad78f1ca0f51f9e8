// The table's rules that need no screen: which buttons show, what the raise slider amounts to, and the
// order in which the pots are paid. Values in, values out.
#pragma once

#include "games/dzpk/Records.h"

#include <QPointF>

namespace quorvel::dzpk {

// Own status: standing, seated but out of the hand, playing.
enum class Own { Standing = 0, SittingOut = 1, Playing = 2 };

enum class ActionButton { Fold, Check, Call, AllIn, Raise, Confirm };
enum class PreAction { Cancel = 0, CheckOrFold = 1, Check = 2, CallAny = 3 };

struct BarState {
    Own own = Own::Standing;
    TableStatus table = TableStatus::None;
    bool myTurn = false;
    bool preActionArmed = false;
    Chips balanceBet = 0;
    Chips myBetCount = 0;
    SelfOperate limits;
};

// Slot 1, at the bottom right, first. Empty when the player has nothing to choose.
std::vector<ActionButton> actionBar(const BarState& state);
std::vector<PreAction> preActionBar(const BarState& state);

// The raise slider: a stack of 1 to 31 chips from `low` to `high`.
namespace slider {
inline constexpr int chipCount = 31;
inline constexpr double chipHeight = 17;
inline constexpr int scaleCount = 7;

// Of a touch at this height in the touch area.
int stackHeight(double y);
Chips value(Chips low, Chips high, int stack);
// Label 1 is `low`, label 7 `high`.
Chips scale(Chips low, Chips high, int label);
} // namespace slider

// Who is paid from each pot, the last pot first. A pot that pays nobody ends the payout there.
struct PotPayout {
    Chips betTotal = 0;
    std::vector<PoolUser> paid;
    // 0 the main pot, then the side pots in the server's order.
    int index = 0;
};
std::vector<PotPayout> payoutPlan(const std::vector<Pool>& pools);

// Whether the cards were shown down: two or more still in at the end.
bool isShowdown(const std::vector<SettleEntry>& settleInfo);
// The last entry that gets chips back, if any.
const SettleEntry* returningPlayer(const std::vector<SettleEntry>& settleInfo);

// A seat's stack once chips land on it. Each is held from nothing to the most chips, and so is the sum: the server's
// figures may be anything.
Chips landed(Chips stack, Chips added);

// A hand type on the wire that the table can name.
inline bool isKnownCardType(int type)
{
    return type >= 1 && type <= 10;
}
inline bool isKnownOperate(int type)
{
    return type >= -1 && type <= 5;
}

// The tag that a seat shows for the server's operation code, or for a blind (-1 small, 0 big): its picture and the
// key of its text, or the text itself.
struct ActionTag {
    const char* image;
    const char* text;
    bool literal = false;
};
std::optional<ActionTag> actionTag(int code);

// A seat's plate stands right of its head on views 6 to 9, and on view 5 for a spectator; those seats, on the left
// half, lie above their lower neighbours, whose heads their plates reach.
bool plateOnTheRight(int view, bool seated);
int seatDepth(int view, bool seated);

// The turn light hangs down from (640, 400) and turns clockwise, in degrees, to point at a place.
double lightRotation(QPointF target);

} // namespace quorvel::dzpk
