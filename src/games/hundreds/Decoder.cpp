/*
 * Turns each protobuf message into a plain record the table can use without checking it again.
 * Small helpers handle what several messages share: areas, phases, chip buttons, hands and rank
 * rows. The decode overloads build on them and on the decoding of a single user. Values used as an
 * index or an enum are checked here, lists that end up drawn are capped, and optional fields stay
 * absent where the absence means something to the receiver.
 */
#include "games/hundreds/Decoder.h"

#include "wire/Message.h"

#include <ranges>

namespace quorvel::hundreds {

namespace {

namespace pb = Hundreds_pb;

// Far beyond any real table, and few enough to be drawn without a stall.
constexpr int mostRows = 200;
constexpr int mostChipsOnAnArea = 1000;

template <class Message>
using Repeated = google::protobuf::RepeatedPtrField<Message>;

// The presence check matters because an absent plot reads as the field's default, which could pass
// for a real area.
std::optional<Area> areaOf(const auto& entry)
{
    return entry.has_plot() ? Area::fromPlot(entry.plot()) : std::nullopt;
}

// The cast relies on Phase having the same numbers as the message's enum. A status that enum does
// not know becomes the idle phase, in which a joining player is shown no cards, bets or clock.
Phase phaseOf(int status)
{
    return pb::HUNDS_TABLE_STATUS_IsValid(status) ? static_cast<Phase>(status) : Phase::GAME_STATE_IDLE_ROUND;
}

ChipsInfo getChipsInfo(const Repeated<pb::SelectBetStatus>& selectBet)
{
    ChipsInfo chips;
    // Entries beyond the number of chip buttons are ignored, and with fewer entries the remaining
    // buttons keep their default.
    for (int i = 0; i < std::min(selectBet.size(), TableCfg::ChipButtonCount); ++i) {
        chips.betNum[i] = selectBet[i].betnum();
        // status becomes a count of the entries with a non-zero status, not a mask: statuses 1, 1,
        // 0 give 2, and which buttons they were is not kept.
        chips.status += selectBet[i].status() != 0;
    }
    return chips;
}

std::vector<Hand> handsOf(const Repeated<pb::GameEndCardsPB>& entries)
{
    std::vector<Hand> hands;
    for (const pb::GameEndCardsPB& entry : entries) {
        // An absent position would read as a default and could replace a real hand. The range
        // check is what lets later code use pos as an array index.
        if (!entry.has_pos() || entry.pos() < 0 || entry.pos() >= positionCount)
            continue;
        // The last entry for a position wins and moves to the end: positions 1, 2, 1 give the
        // hands 2, 1, with the cards of the third entry.
        std::erase_if(hands, [&](const Hand& earlier) { return earlier.pos == entry.pos(); });
        Hand& hand = hands.emplace_back(Hand{entry.pos(), entry.cardtype()});
        // Surplus cards are ignored, and a short list leaves the remaining cards at their default.
        for (int i = 0; i < std::min(entry.cards_size(), TableCfg::CardCount); ++i)
            hand.cards[i] = Card(entry.cards(i));
    }
    return hands;
}

// The jackpot prize comes from the enclosing message, so the caller hands it in; the big winner is
// given 0.
Winner winnerOf(const pb::BroadUserWinPB& winner, Chips winColor)
{
    return {winner.uid(),
            fromWire(winner.nickname()),
            fromWire(winner.fid()),
            winner.seatid(),
            winner.win(),
            winner.money(),
            winColor};
}

std::vector<RankRow> rowsOf(const Repeated<pb::RankListPB>& entries)
{
    std::vector<RankRow> rows;
    for (const pb::RankListPB& entry : entries | std::views::take(mostRows)) {
        // A missing nickname stays absent, so that a row can tell it from an empty one.
        const auto nick = entry.has_nickname() ? std::optional(fromWire(entry.nickname())) : std::nullopt;
        rows.push_back({entry.uid(), nick, entry.money(), entry.rank(), fromWire(entry.fid())});
    }
    return rows;
}

} // namespace

PlayerInfo decode(const pb::UserBasePB& user)
{
    PlayerInfo player;
    player.uid = user.uid();
    player.money = user.money();
    player.offline = user.offline();
    player.nickName = fromWire(user.nickname());
    player.fid = fromWire(user.fid());
    // The ring has one place more than there are player seats, since the banker's seat comes
    // through the same field.
    player.seatId = SeatRing(seatCount + 1).seat(user.seatid());
    player.status = user.status();
    player.sex = user.sex();
    player.type = user.type();
    player.level = user.level();
    player.valid = user.valid();
    player.svipLevel = user.sviplevel();
    for (const pb::UserBetPlotPB& stake : user.userbet()) {
        // Stakes on unknown areas are skipped. Each stake is already a total, so a second entry
        // for an area replaces the first and is not added to it.
        if (const auto area = areaOf(stake))
            player.userBet[*area] = stake.bettotal();
    }
    return player;
}

Snapshot decode(const pb::UserJoinTableSuccessPB& message)
{
    Snapshot snapshot;
    snapshot.tableStatus = phaseOf(message.tablestatus());
    snapshot.lefttime = message.lefttime();
    for (const pb::UserBasePB& user : message.userlist()) {
        if (!user.has_uid())
            continue;
        const PlayerInfo player = decode(user);
        // The banker is picked out by his seat first, and only then are the players' seats
        // considered. A user in neither place is left out of the snapshot.
        if (player.seatId == bankerSeat)
            snapshot.banker = player;
        else if (player.isSeated())
            snapshot.seated.push_back(player);
    }
    if (message.has_userself())
        snapshot.userSelf = decode(message.userself());
    for (const pb::BetPlotPB& stake : message.betplot()) {
        if (const auto area = areaOf(stake)) {
            snapshot.totals[*area] = stake.money();
            // The cap limits only the chips to be drawn. The area's total is taken whole from
            // money(), so it may exceed the sum of the chips kept.
            snapshot.chips[*area].assign(stake.chip().begin(),
                                         stake.chip().begin() + std::min(stake.chip_size(), mostChipsOnAnArea));
        }
    }
    snapshot.cards = handsOf(message.cards());
    snapshot.colorPlot = message.colorplot();
    snapshot.selectBet = getChipsInfo(message.selectbet());
    return snapshot;
}

Deal decode(const pb::StartGameBroadPB& message)
{
    Deal deal{.selectBet = getChipsInfo(message.selectbet()), .colorPlot = message.colorplot()};
    // A deal shows just the first card of each hand; positions the message does not name keep a
    // default card.
    for (const Hand& hand : handsOf(message.cardlist()))
        deal.cardlist[hand.pos] = hand.cards.front();
    return deal;
}

PhaseChange decode(const pb::GameStatusPB& message)
{
    // An absent time is kept apart from a time of 0: without one the receiver can fall back on the
    // phase's usual length, while 0 is taken literally.
    return {phaseOf(message.status()), message.has_lefttime() ? std::optional(message.lefttime()) : std::nullopt,
            message.colorplot()};
}

std::optional<Bet> decode(const pb::UserBetBroadPB& message)
{
    const auto area = Area::fromPlot(message.plot());
    if (!area || !message.has_betuser())
        return std::nullopt;
    return Bet{.area = *area,
               .betNum = message.betnum(),
               .betUser = decode(message.betuser()),
               .betTotal = message.bettotal(),
               .plotBetTotal = message.plotbettotal(),
               .userPlotTotal = message.userplottotal(),
               .selectBet = getChipsInfo(message.selectbet())};
}

Settlement decode(const pb::GameEndCommonSettlePB& message)
{
    Settlement settlement;
    // Only 0 and 1 are cast. Any other number, or none, leaves the result at its default, and the
    // areas keep their own results.
    if (message.has_result() && (message.result() == 0 || message.result() == 1))
        settlement.result = static_cast<GameResult>(message.result());
    settlement.cards = handsOf(message.cards());
    for (const pb::PlotSettlePB& entry : message.plotpb()) {
        // A result of 1 means the area was beaten, and any other value that it won. An entry
        // without a result is skipped, so it does not count as a win by default. Negative odds
        // become 0.
        if (const auto area = Area::fromPlot(entry.plot()); area && entry.has_result())
            settlement.plotPB[*area] = {entry.result() == 1 ? AreaResult::Beaten : AreaResult::Won,
                                        std::max(entry.odd(), 0), entry.settle()};
    }
    // A result for the whole table decides every area, whatever the list says of it or leaves out.
    if (settlement.result != GameResult::Mixed) {
        // Only the result is overwritten; the odds and the amount settled for each area stay as
        // the list gave them.
        for (AreaOutcome& outcome : settlement.plotPB)
            outcome.result = settlement.result == GameResult::BankerTakesAll ? AreaResult::Beaten : AreaResult::Won;
    }
    // The flag decides whether there is a winner, not the presence of the winner's record.
    if (message.bigger() == 1)
        settlement.bigColor = winnerOf(message.bigcolor(), message.wincolor());
    if (message.bigwin() == 1)
        settlement.bigWinner = winnerOf(message.bigwinner(), 0);
    if (message.has_banker())
        settlement.banker = decode(message.banker());
    if (message.has_userself())
        settlement.userSelf = decode(message.userself());
    for (const pb::UserBasePB& user : message.seateduser()) {
        if (user.has_uid())
            settlement.seatedUser.push_back(decode(user));
    }
    settlement.colorPlot = message.colorplot();
    settlement.winTotal = message.wintotal();
    settlement.selectBet = getChipsInfo(message.selectbet());
    settlement.settlemoney = message.settlemoney();
    return settlement;
}

std::vector<MoneyChange> decode(const pb::ServerUpdateUserMoneyPB& message)
{
    std::vector<MoneyChange> changes;
    for (const pb::UpdateUserMoneyPB& entry : message.userlist()) {
        // Without a uid the change could not be matched to a player.
        if (entry.has_uid())
            changes.push_back({entry.uid(), entry.money()});
    }
    return changes;
}

VipChange decode(const pb::UserChangeMoneyBroadPB& message)
{
    return {message.uid(), message.money(), message.level(), message.valid(), message.sviplevel()};
}

PoolInfo decode(const pb::ServerColorPoolPB& message)
{
    PoolInfo pool;
    pool.total = message.total();
    if (const pb::MaxColorPB& top = message.maxcolor(); message.hasmaxcolor() == 1)
        pool.maxColor = {top.uid(), fromWire(top.nickname()), fromWire(top.fid()), top.color()};
    for (const pb::ColorItemPB& item : message.coloritem())
        pool.colorItem.push_back({item.cardtype(), item.odd()});
    return pool;
}

BankList decode(const pb::ServerBankListPB& message)
{
    return {message.bankmin(), message.continuitybankmax(), rowsOf(message.banklist())};
}

StandingPage decode(const pb::ServerUnSeatListPB& message)
{
    return {message.total(), rowsOf(message.unseatlist())};
}

std::vector<TrendRow> decode(const pb::ServerLudanListPB& message)
{
    std::vector<TrendRow> rows;
    // The limit applies before empty entries are skipped, so they count towards the 200 and fewer
    // rows may come out.
    for (const pb::ludanPB& entry : message.ludan() | std::views::take(mostRows)) {
        if (entry.shengfu().empty())
            continue;
        TrendRow& row = rows.emplace_back();
        // An area beyond the end of the entry counts as false: with two values, plots from 2
        // upwards are false.
        for (const Area area : Area::all())
            row[area] = area.plot() < entry.shengfu_size() && entry.shengfu(area.plot()) == 1;
    }
    return rows;
}

} // namespace quorvel::hundreds
