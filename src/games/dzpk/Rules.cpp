/*
 * Turns table records into decisions with functions that work from their arguments alone and keep
 * nothing between calls. The two bars share one test for being in play and divide on `myTurn`, so
 * at most one of them has buttons. The slider functions take a touch to a stack and a stack to
 * chips, while the payout functions read the server's pools and settlement.
 */
#include "games/dzpk/Rules.h"

#include "games/dzpk/TableCfg.h"
#include "routes/Read.h"

#include <cmath>

namespace quorvel::dzpk {

std::vector<ActionButton> actionBar(const BarState& state)
{
    using enum ActionButton;
    const SelfOperate& limits = state.limits;
    const bool inPlay = state.own == Own::Playing &&
                        (state.table == TableStatus::Start || state.table == TableStatus::Bet) &&
                        limits.remainChips > 0;
    // An armed pre-action stands for the player's choice.
    if (!inPlay || !state.myTurn || state.preActionArmed)
        return {};

    bool raise = true, call = true, allIn = true, check = true;
    // Equality already counts as too short to raise. With 500 chips, `addLessBet` 800,
    // `turnLessBet` 200 and unequal bets, the bar is AllIn, Call, Fold; with `turnLessBet` 500,
    // Call goes too.
    if (limits.remainChips <= limits.addLessBet) {
        raise = false;
        call = limits.remainChips > limits.turnLessBet;
    } else {
        allIn = false;
    }
    (state.balanceBet != state.myBetCount ? check : call) = false;

    std::vector<ActionButton> bar;
    // List order is slot order, and a hidden button leaves no gap: the next one moves up.
    for (const auto& [shown, button] : {std::pair(allIn, AllIn), {raise, Raise}, {call, Call}, {check, Check}})
        if (shown)
            bar.push_back(button);
    bar.push_back(Fold);
    return bar;
}

std::vector<PreAction> preActionBar(const BarState& state)
{
    const bool inPlay = state.own == Own::Playing &&
                        (state.table == TableStatus::Start || state.table == TableStatus::Bet) &&
                        state.limits.remainChips > 0;
    if (!inPlay || state.myTurn)
        return {};
    if (state.balanceBet != state.myBetCount)
        return {PreAction::CallAny, PreAction::CheckOrFold};
    return {PreAction::CallAny, PreAction::Check, PreAction::CheckOrFold};
}

namespace slider {

int stackHeight(double y)
{
    // A touch at 40 gives floor(2.35) + 1 = 3. Heights below 0 give 1, and those past the top give
    // 31.
    return std::clamp(int(std::floor(y / chipHeight)) + 1, 1, chipCount);
}

Chips value(Chips low, Chips high, int stack)
{
    // There are 30 steps between 31 chips, so both ends are met exactly. From 100 to 400, stack 16
    // gives 100 + 300 * 15/30 = 250.
    const double share = double(std::clamp(stack, 1, chipCount) - 1) / (chipCount - 1);
    return low + Chips(std::floor(double(high - low) * share));
}

Chips scale(Chips low, Chips high, int label)
{
    // The label is not clamped, so it must be 1 to 7 to stay within the range.
    const double share = double(label - 1) / (scaleCount - 1);
    return low + Chips(std::floor(double(high - low) * share));
}

} // namespace slider

std::vector<PotPayout> payoutPlan(const std::vector<Pool>& pools)
{
    std::vector<PotPayout> plan;
    for (auto pool = pools.rbegin(); pool != pools.rend(); ++pool) {
        // The distance to `rend()` less one is the forward index: of three pools, the last gets 3
        // - 1 = 2.
        PotPayout pot{pool->betTotal, {}, int(pools.rend() - pool) - 1};
        std::ranges::copy_if(pool->poolUsersInfo, std::back_inserter(pot.paid),
                             [](const PoolUser& user) { return user.backChip > 0; });
        if (pot.paid.empty())
            break;
        plan.push_back(std::move(pot));
    }
    return plan;
}

std::optional<ActionTag> actionTag(int code)
{
    // These cases cover the same codes as `isKnownOperate`, so a new code has to go into both.
    switch (code) {
    case -1:
        return ActionTag{"game/purple.png", "small_blind"};
    case 0:
        return ActionTag{"game/purple.png", "big_blind"};
    case 1:
        return ActionTag{"game/red.png", "fold"};
    case 2:
        return ActionTag{"game/green.png", "check"};
    case 3:
        return ActionTag{"game/blue.png", "call"};
    case 4:
        return ActionTag{"game/yellow.png", "bet"};
    case 5:
        return ActionTag{"game/orange.png", "Allin", true};
    default:
        return std::nullopt;
    }
}

bool isShowdown(const std::vector<SettleEntry>& settleInfo)
{
    return std::ranges::count_if(settleInfo, [](const SettleEntry& entry) { return !entry.isFold; }) >= 2;
}

const SettleEntry* returningPlayer(const std::vector<SettleEntry>& settleInfo)
{
    const auto found = std::ranges::find_if(settleInfo.rbegin(), settleInfo.rend(),
                                            [](const SettleEntry& entry) { return entry.backChip > 0; });
    // The pointer leads into the caller's list and is good only while that list is unchanged.
    return found == settleInfo.rend() ? nullptr : &*found;
}

Chips landed(Chips stack, Chips added)
{
    // Both are held before they are added, so a negative `added` counts as 0 and takes nothing off
    // the stack.
    const auto held = [](Chips amount) { return std::clamp<Chips>(amount, 0, mostChips); };
    return std::min(held(stack) + held(added), mostChips);
}

bool plateOnTheRight(int view, bool seated)
{
    return view > TableCfg::MY_VIEW_ID || (view == TableCfg::MY_VIEW_ID && !seated);
}

int seatDepth(int view, bool seated)
{
    // With nine views, view 6 gets 3 and view 9 gets 0.
    return plateOnTheRight(view, seated) ? TableCfg::viewCount - view : 0;
}

double lightRotation(QPointF target)
{
    // A target at (640, 100), straight below, gives 90 - 90 = 0; (340, 400), to the left, gives
    // 90, and (940, 400) gives -90.
    return 90 - std::atan2(400 - target.y(), 640 - target.x()) * 180 / M_PI;
}

} // namespace quorvel::dzpk
