/*
 * Turns the wire messages of the hold'em table into the plain records that the scene works with.
 * Each decode() overload builds a fresh record and keeps nothing between calls; the small helpers
 * at the top settle seats, card lists, player lists and times the same way for all of them. Values
 * that would break later arithmetic or casts are clamped or replaced here, while several others,
 * such as rounds, card types and reasons, pass through as they came. The game result takes the
 * most work, as what each player is paid from a pot is worked out here.
 */
#include "games/dzpk/Decoder.h"

#include "core/Config.h"
#include "table/PlayerDecoder.h"
#include "wire/GamePublic.pb.h"
#include "wire/Message.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::dzpk {

namespace pb = TexasHoldem_pb;

namespace {

// Far above any table's small blind, and low enough that the stakes made of it (a big blind, a buy-in of two hundred
// small blinds) stay within the chips' range.
constexpr Chips mostBase = Chips(1) << 52;

// An empty result stands for a number that is no seat, so callers must test it before using it as
// a place at the table.
std::optional<Seat> seat(qint64 number)
{
    return holdemSeats.seat(number);
}

// The size is tested before each card is added, so the list never grows past `most`: of five bytes
// with `most` at 2, the first two are kept. A shorter list stays short and is not filled up.
std::vector<Card> cards(const google::protobuf::RepeatedField<qint32>& bytes, int most)
{
    std::vector<Card> list;
    for (const qint32 byte : bytes) {
        if (int(list.size()) == most)
            break;
        list.emplace_back(byte);
    }
    return list;
}

// Players without a valid seat are left out, so each entry of the list has a seatId.
std::vector<PlayerInfo> seated(const google::protobuf::RepeatedPtrField<pb::UserBasePB>& users)
{
    std::vector<PlayerInfo> players;
    for (const pb::UserBasePB& user : users) {
        if (PlayerInfo player = decode(user); player.seatId)
            players.push_back(std::move(player));
    }
    return players;
}

// A negative count becomes zero, so no timer is given a time below nothing.
std::chrono::seconds seconds(qint64 count)
{
    return std::chrono::seconds(std::max<qint64>(count, 0));
}

} // namespace

// With a stack of 1000 and 150 bet in this hand, money becomes 850. The builtin stores a wrapped
// value even when it reports overflow, which is why money is then set to 0.
PlayerInfo decode(const pb::UserBasePB& user)
{
    PlayerInfo player;
    decodePlayerBase(user, holdemSeats, player);
    player.gameId = GameID::DZPK;
    // What cannot be told apart from a broken packet counts as nothing, rather than overflowing.
    if (__builtin_sub_overflow(user.chip(), user.bettotal(), &player.money))
        player.money = 0;
    player.isLose = user.islose() == 1 ? Loss::Folded : Loss::None;
    return player;
}

SelfOperate decode(const pb::SelfOPeratePB& own)
{
    return {.addLessBet = own.addlessbet(), .turnLessBet = own.turnlessbet(), .remainChips = own.remainchip()};
}

Snapshot decode(const pb::UserLoginTableSuccessPB& message)
{
    Snapshot snapshot;
    snapshot.userList = seated(message.userlist());
    // The clamp comes before the cast so that the status stays within 0 to 4: a 7 is read as 4 and
    // a -1 as 0.
    snapshot.tableStatus = TableStatus(std::clamp(message.tablestatus(), 0, 4));
    snapshot.betTotal = message.bettotal();
    snapshot.bankSeat = seat(message.bankseat());
    snapshot.base = std::clamp<Chips>(message.base(), 0, mostBase);
    snapshot.curPlayer = seat(message.currentuser());
    snapshot.balanceBet = message.balancebet();
    snapshot.round = message.round();
    snapshot.betTimeOut = seconds(message.bettimeout());
    snapshot.leftTime = seconds(message.lefttime());
    // Without a fee in the message the record keeps its initial value; a negative fee becomes 0.
    if (message.has_magicfee())
        snapshot.magicFee = std::max<Chips>(message.magicfee(), 0);
    snapshot.limitMin = message.limitmin();
    snapshot.limitMax = message.limitmax();
    // This is the message's money field, not the chips at the seat: myInfo.money is the chip stack
    // less the bets. The own player is decoded even without a seat, while userList would leave him
    // out.
    snapshot.myMoney = message.myinfo().money();
    snapshot.myInfo = decode(message.myinfo());
    snapshot.myTurnBet = message.myinfo().turnbet();
    snapshot.myFreemagic = message.myinfo().freemagic();
    snapshot.cardData = {message.selfcardtype(), cards(message.selfcards(), holeCardCount)};
    snapshot.pubCards = cards(message.centercarddata(), boardSize);
    snapshot.selfOperate = decode(message.preoperation());
    snapshot.isChangeTable = message.ischangetable() == 1;
    return snapshot;
}

Start decode(const pb::CMD_S_GameStartPB& message)
{
    Start start;
    start.bankSeat = seat(message.bankuser());
    start.betTotal = message.totalbet();
    start.curPlayer = seat(message.currentuser());
    start.selfOperate = decode(message.selfoperateinfo());
    start.minChipUser = seat(message.minchipinuser());
    start.maxChipUser = seat(message.maxchipinuser());
    start.selfCards = {message.selfcardtype(), cards(message.selfcards(), holeCardCount)};
    start.userList = seated(message.playerlist());
    // A bet without a valid seat is skipped, since it could not be placed at the table.
    for (const pb::UserBetPB& bet : message.userbetinfo()) {
        if (const auto place = seat(bet.seatid()))
            start.userBet.push_back({*place, bet.alreadybet()});
    }
    return start;
}

// The player who has just acted and the one to act next are read from different fields, and either
// seat may be empty. The operate type remains a plain number.
BetRecord decode(const pb::CMD_S_AddBetPB& message)
{
    const pb::PrevUserAddBetInfoPB& made = message.prevaddbetuser();
    return {.balanceBet = message.balancebet(),
            .round = message.round(),
            .betTotal = message.totalbet(),
            .curPlayerId = seat(message.currentuser()),
            .preUserInfo = {seat(made.seatid()), made.operatetype(), made.betnum(), made.remainchip()},
            .selfOperate = decode(message.playeroperate())};
}

GiveUp decode(const pb::CMD_S_GiveUpPB& message)
{
    return {seat(message.currentuser()), seat(message.giveupuser())};
}

// The round and the card type are not checked here; only the number of board cards is limited.
StreetCards decode(const pb::CMD_S_SendCardPB& message)
{
    return {message.round(), seat(message.currentuser()), message.cardtype(),
            cards(message.centercarddata(), boardSize)};
}

GameResult decode(const GamePublic_pb::TexasFlowPB& message)
{
    GameResult result;
    result.time = seconds(message.timertime());
    result.centerCards = cards(message.centercarddata(), boardSize);
    for (const GamePublic_pb::TexasUser& user : message.playersettleinfo()) {
        // Unlike the player lists, the settlement keeps an entry without a valid seat; its seatId
        // is then empty and the uid still tells whose it is.
        result.settleInfo.push_back({.seatId = seat(user.seatid()),
                                     .uid = user.userid(),
                                     .isFold = user.islose() == 1,
                                     .cardType = user.cardtype(),
                                     .winLoseChip = user.winlosechip(),
                                     .backChip = user.backchip(),
                                     .handCards = cards(user.cards(), holeCardCount),
                                     .endCards = cards(user.endcards(), boardSize)});
    }
    for (const GamePublic_pb::TexasBetPool& pool : message.betpoolsettleinfo()) {
        // A pot with one player in it is his own stake, which comes back as returned chips.
        if (pool.pooluserinfo_size() <= 1)
            continue;
        Pool kept{.betTotal = pool.bettotal()};
        // Winners are counted before anyone is paid, because the pay depends on whether a player
        // wins alone. In a pot of 300 from three bets of 100, a sole winner at +200 is paid 300;
        // two winners at +50 each are paid 150, and the loser at -100 stays at 0.
        const auto winners = std::ranges::count_if(
            pool.pooluserinfo(), [](const GamePublic_pb::TexasBetPoolUser& user) { return user.winlosechip() > 0; });
        for (const GamePublic_pb::TexasBetPoolUser& user : pool.pooluserinfo()) {
            // A sole winner takes the whole pot; winners who share it take their stake and what they won.
            Chips paid = 0;
            // Neither won nor lost in this pot: the player gets back just what he put in.
            if (user.winlosechip() == 0)
                paid = user.bet();
            else if (user.winlosechip() > 0 && winners == 1)
                paid = pool.bettotal();
            else if (user.winlosechip() > 0) {
                // A share past 64 bits is past the pot as well.
                if (__builtin_add_overflow(user.bet(), user.winlosechip(), &paid))
                    paid = pool.bettotal();
                // No share may exceed the pot: a bet of 100 and a win of 250 in a pot of 300 pay
                // 300. The upper bound is held at 0 or more because std::clamp needs its bounds in
                // order, which a negative total would upset.
                paid = std::clamp<Chips>(paid, 0, std::max<Chips>(pool.bettotal(), 0));
            }
            kept.poolUsersInfo.push_back({seat(user.seatid()), user.userid(), user.winlosechip(), paid});
        }
        result.betPoolSettleInfo.push_back(std::move(kept));
    }
    return result;
}

// The seat is kept for a refusal too, since BuyIn::onSitRefused needs it to offer the buy-in. The
// player is filled in only on success and if the message has one, so `user` must be tested before
// use.
SitResult decode(const pb::UserSitSuccessBroadPB& message)
{
    SitResult sat{message.sitresult(), seat(message.seatid()), std::nullopt};
    if (message.sitresult() == pb::SIT_RESULT_SUCCESS && message.has_user())
        sat.user = decode(message.user());
    return sat;
}

// The reason stays a number, which BuyIn::onStoodUp compares with StandReason.
StandUpRecord decode(const pb::UserStandUpBroadPB& message)
{
    return {seat(message.theseat()), message.reason(), message.money()};
}

TopUp decode(const pb::CMD_S_AutoExchangeChipsPB& message)
{
    return {message.uid(), seat(message.seatid()), message.chips()};
}

MoneyChange decode(const PrivateConfig_pb::UserChangeMoneyBroadPB& message)
{
    return {message.uid(), message.money(), message.level(), message.valid(), message.freemagic(), message.sviplevel()};
}

} // namespace quorvel::dzpk
