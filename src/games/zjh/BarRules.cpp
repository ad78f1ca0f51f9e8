/*
 * Works out which controls to offer from the TableState alone; the functions take it by const
 * reference and return a value, so nothing here changes the game. The turn functions build their
 * answer afresh, while the two "after" functions start from the controls on show and alter them
 * only where the event calls for it.
 */
#include "games/zjh/BarRules.h"

namespace quorvel::zjh {

namespace {

bool isShort(const TableState& table)
{
    // Money equal to the call still covers it: 500 against a call of 500 is not short, 499 is.
    return table.ownMoney() < table.call().amount;
}

} // namespace

bool isQuanYaVisible(const TableState& table)
{
    return table.allCustodyEnable && table.isDealtIn();
}

Controls ownTurnControls(const TableState& table)
{
    if (!table.isDealtIn())
        return {};
    // Tested before the money, so with the all-in button on offer a short player too gets the
    // fold-only bar at this multiple.
    if (isQuanYaVisible(table) && table.times == allInMultiple)
        return {Bar::FoldOnly, AllInButton::InBar};
    if (isShort(table))
        return {Bar::ShortStack};
    return {Bar::OwnTurn, isQuanYaVisible(table) ? AllInButton::AboveBar : AllInButton::Hidden};
}

Controls othersTurnControls(const TableState& table)
{
    return {table.isInHand() ? Bar::Waiting : Bar::None};
}

Controls afterMoneyChange(Controls shown, const TableState& table)
{
    // With no bar on show a deal or a compare is running, and its end sets the bar afresh.
    const bool offersCall = shown.bar == Bar::OwnTurn || shown.bar == Bar::Waiting;
    // This only narrows the choice: money that has grown again does not bring the full bar back
    // here.
    return offersCall && table.isOwnTurn() && isShort(table) ? Controls{Bar::ShortStack} : shown;
}

Controls afterAllInSwitch(Controls shown, const TableState& table)
{
    if (!table.isOwnTurn())
        return shown;
    if (!isQuanYaVisible(table) || shown.bar == Bar::None)
        return {shown.bar, AllInButton::Hidden};
    return {shown.bar, shown.bar == Bar::FoldOnly ? AllInButton::InBar : AllInButton::AboveBar};
}

SeeButton seeButtonWhenOffered(const TableState& table)
{
    if (table.seen || !table.isInHand())
        return SeeButton::Hidden;
    return table.isPastBlindRounds() ? SeeButton::Shown : SeeButton::Transparent;
}

std::optional<Bet> autoFollowBet(const TableState& table)
{
    if (!table.allGen || !table.isOwnTurn() || isShort(table))
        return std::nullopt;
    return table.call();
}

SpectatorOffer spectatorOffer(const TableState& table)
{
    if (!table.isZhan() || table.changetable)
        return SpectatorOffer::Nothing;
    if (table.autoStandUp)
        return SpectatorOffer::QueuePlace;
    return table.roster.seated().size() < GAME_PLAYER ? SpectatorOffer::SitDown : SpectatorOffer::Queue;
}

} // namespace quorvel::zjh
