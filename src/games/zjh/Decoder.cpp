/*
 * Turns the server's protobuf messages into the plain structs the table works with. Seats, card
 * positions and hands that make no sense become empty optionals, and several numbers are held
 * within a range, while totals and money mostly pass through as sent. The small helpers at the top
 * hold the rules that several messages share. No state is kept, so each result depends on its
 * message alone.
 */
#include "games/zjh/Decoder.h"

#include "table/PlayerDecoder.h"

namespace quorvel::zjh {

namespace {

using Numbers = google::protobuf::RepeatedField<qint32>;
using Users = google::protobuf::RepeatedPtrField<pb::UserBasePB>;

constexpr SeatRing seats(GAME_PLAYER);
// The cap on the time left in a turn: 5000 seconds from the server become 3600, and a negative
// time becomes 0.
constexpr int longestTurnSeconds = 3600;

ShownHand decodeHand(const Numbers& bytes, HandType type)
{
    // Keeps the three reads below inside the list. The type is returned even without cards, and
    // bytes beyond the third are ignored.
    if (bytes.size() < CARD_COUNT_NORMAL)
        return {std::nullopt, type};
    const Hand cards{Card(bytes[0]), Card(bytes[1]), Card(bytes[2])};
    // A hand is known as a whole or not at all: two faces and one back give no cards.
    return {std::ranges::any_of(cards, &Card::isBack) ? std::nullopt : std::optional(cards), type};
}

std::optional<RaiseMultiples> decodeMultiples(const Numbers& list)
{
    // The size test must come first, because taking the minimum of an empty list is undefined. One
    // bad entry rejects the whole list, so 2, 4, 0, 8 gives nothing.
    if (list.size() != std::ssize(RaiseMultiples()) || std::ranges::min(list) <= 0)
        return std::nullopt;
    return RaiseMultiples{list[0], list[1], list[2], list[3]};
}

void appendPlayers(std::vector<PlayerInfo>& players, const Users& users)
{
    // Adds to what is there already, which lets the snapshot gather seated and standing users in
    // one list.
    for (const pb::UserBasePB& user : users)
        players.push_back(decodePlayer(user, seats));
}

RoundLimits decodeLimits(const auto& message)
{
    // The parameter is auto because the login and the start message are unrelated types that
    // merely share these three fields. The values are positional, so their order must match the
    // members of RoundLimits.
    return {message.maxround(), message.menpairound(), message.bipairound()};
}

} // namespace

std::optional<Seat> decodeSeat(int number)
{
    return seats.seat(number);
}

std::optional<int> decodeCardPosition(int position)
{
    // Positions run from 0, so 3 is already outside and gives nothing.
    return position >= 0 && position < CARD_COUNT_NORMAL ? std::optional(position) : std::nullopt;
}

Snapshot decode(const pb::UserLoginTableSuccessPB& message)
{
    Snapshot room;
    appendPlayers(room.others, message.userlist());
    appendPlayers(room.others, message.standuplist());
    room.myinfo = decodePlayer(message.myinfo(), seats);
    room.nextSeat = decodeSeat(message.nextseat());
    room.bankSeat = decodeSeat(message.bankseat());
    room.betTotal = message.bettotal();
    room.round = message.round();
    room.lefttime = std::chrono::seconds(std::clamp(message.lefttime(), 0, longestTurnSeconds));
    // The base is a factor in later prices, so zero or less falls back on the default of Stakes.
    room.base = message.base() > 0 ? message.base() : Stakes().base;
    room.times = std::max(message.times(), 1);
    room.addmultiple = decodeMultiples(message.addmultiple());
    room.limits = decodeLimits(message);
    room.allCustodyEnable = message.allcustodyenable() == 1;
    room.isChangeTable = message.ischangetable() == 1;
    // A fee that was not sent leaves the struct's own default in place, which is not the same as a
    // fee of 0 that was sent.
    if (message.has_magicfee())
        room.magicFee = std::max<Chips>(message.magicfee(), 0);
    room.freemagic = message.myinfo().freemagic();
    room.hand = decodeHand(message.cardlist(), message.cardtype());
    room.jokercard = Card(message.jokercard());
    // Held at 0 or more, because the scene multiplies it by the base to get the price of an
    // exchange.
    room.changecost = std::max(message.changecost(), 0);
    // Bytes beyond the limit are skipped; the row on the table holds no more than that either.
    for (const int byte : message.changecardlist()) {
        if (room.changecardlist.size() < mostExchangedCards)
            room.changecardlist.emplace_back(byte);
    }
    room.remandCard = decodeCardPosition(message.remandcard());
    return room;
}

HandStart decode(const pb::StartGameBroadPB& message)
{
    HandStart start;
    start.bankSeat = decodeSeat(message.bankseat());
    start.nextSeat = decodeSeat(message.nextseat());
    start.betTotal = message.bettotal();
    start.limits = decodeLimits(message);
    // Unlike the snapshot, a start message without a usable base puts no default in its place; the
    // member is left untouched.
    if (message.base() > 0)
        start.base = message.base();
    start.addmultiple = decodeMultiples(message.addmultiple());
    appendPlayers(start.players, message.userlist());
    return start;
}

BetMade decode(const pb::UserBetBroadPB& message)
{
    return {.nextSeat = decodeSeat(message.nextseat()),
            .betTotal = message.bettotal(),
            .betNum = message.betnum(),
            .round = message.round(),
            .times = std::max(message.times(), 1),
            .user = decodePlayer(message.user(), seats)};
}

ShownHand decode(const pb::UserSeeCardsBackPB& message)
{
    return decodeHand(message.cardlist(), message.cardtype());
}

Fold decode(const pb::UserGiveUpBroadPB& message)
{
    return {.nextSeat = decodeSeat(message.nextseat()),
            .round = message.round(),
            .theSeat = decodeSeat(message.theseat()),
            .hand = decodeHand(message.cardlist(), message.cardtype())};
}

Compare decode(const pb::UserCompareCardsBroadPB& message)
{
    // Only a result of 1 is a win for the challenger; any other value counts as a loss.
    return {.theSeat = decodeSeat(message.theseat()),
            .seatId = decodeSeat(message.seatid()),
            .challengerWon = message.result() == 1,
            .nextSeat = decodeSeat(message.nextseat()),
            .money = message.money(),
            .round = message.round(),
            .betTotal = message.bettotal(),
            .losingHand = decodeHand(message.cardlist(), message.cardtype())};
}

AllInCompare decode(const pb::AutoCompareCardsBroadPB& message)
{
    AllInCompare allIn;
    // Must be decoded before the loop, which compares each opponent with it.
    allIn.theSeat = decodeSeat(message.theseat());
    for (const int number : message.seatlist()) {
        const auto seat = decodeSeat(number);
        // Leaves out invalid numbers, the all-in player's own seat and repeats. With the all-in
        // player on 2, a list of 1, 2, 3, 3 gives 1 and 3, if all are valid seats.
        if (seat && seat != allIn.theSeat && std::ranges::count(allIn.seatList, *seat) == 0)
            allIn.seatList.push_back(*seat);
    }
    // One 0 among the results makes the all-in a loss: 1, 0, 1 is lost and 1, 1 is won. A list
    // without results counts as won.
    allIn.won = std::ranges::count(message.resultlist(), 0) == 0;
    allIn.betNum = message.betnum();
    allIn.betTotal = message.bettotal();
    allIn.user = decodePlayer(message.user(), seats);
    allIn.round = message.round();
    allIn.nextSeat = decodeSeat(message.nextseat());
    allIn.losingHand = decodeHand(message.cardlist(), message.cardtype());
    return allIn;
}

Settlement decode(const pb::GameEndBroadCastPB& message)
{
    Settlement settlement;
    for (const pb::GameEndUserPB& user : message.userlist()) {
        // No more winners than the table has places; entries past that are ignored. The seat may
        // be empty here, so users of the list have to test it.
        if (settlement.winners.size() < GAME_PLAYER) {
            settlement.winners.push_back(
                {decodeSeat(user.seatid()), user.wintotal(), user.plot(), user.money(), user.actwin() > 0});
        }
    }
    for (const pb::GameEndCardsPB& hand : message.usercards()) {
        // Hands are filed by seat, so one without a valid seat has nowhere to go and is dropped.
        if (const auto seat = decodeSeat(hand.seatid()))
            settlement.hands.emplace(*seat, decodeHand(hand.cards(), hand.cardtype()));
    }
    settlement.isFullRound = message.isfullround() == 1;
    return settlement;
}

SeatsGiven decode(const pb::TickORSitBroadPB& message)
{
    SeatsGiven given;
    appendPlayers(given.sitUserList, message.situserlist());
    for (const pb::WaitSitPB& place : message.waitlist())
        given.waitList.push_back({place.uid(), place.wait()});
    return given;
}

Exchange decode(const pb::UserChangeCardSuccPB& message)
{
    // An empty position does not reject the message: the scene still books the money and the
    // total, and only leaves out the flight of the cards.
    return {.changeCard = decodeCardPosition(message.changecard()),
            .card = Card(message.card()),
            .oldcard = Card(message.oldcard()),
            .cardtype = message.cardtype(),
            .uid = message.uid(),
            .seatid = decodeSeat(message.seatid()),
            .money = message.money(),
            .costmoney = message.costmoney(),
            .bettotal = message.bettotal()};
}

MoneyAndVip decode(const pb::UserChangeMoneyBroadPB& message)
{
    // Filled by position, so the order must follow the members of MoneyAndVip.
    return {message.uid(), message.money(), message.level(), message.valid(), message.freemagic(), message.sviplevel()};
}

ShareData decode(const pb::ShareTipPB& message)
{
    ShareData share{.sharetype = message.sharetype(),
                    .xrowwintime = message.xrowwintime(),
                    .xrowwin = message.xrowwin(),
                    .cardtype = message.cardtype(),
                    .winmoney = message.winmoney(),
                    .colormoney = message.colormoney(),
                    .beatnum = message.beatnum()};
    // The share gets all three cards or an empty list, never a part of a hand.
    if (const auto hand = decodeHand(message.cardlist(), message.cardtype()).cards)
        share.cardlist.assign(hand->begin(), hand->end());
    return share;
}

} // namespace quorvel::zjh
