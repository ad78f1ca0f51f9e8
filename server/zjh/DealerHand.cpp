// The half of Dealer that plays a hand.
#include "server/zjh/Dealer.h"

#include "server/Server.h"
#include "wire/ZjhCommands.h"

namespace quorvel::server::zjh {

namespace CMD = quorvel::zjh::CMD;

namespace {

constexpr Millis turnTime = 15s;
constexpr Millis breakBetweenHands = 1s;

// The client queues nothing, so the table waits for what it animates.
constexpr Millis betTime = 500ms;
constexpr Millis wildCardTime = 2600ms;
constexpr Millis lightningTime = 800ms;
constexpr Millis compareTime = 1100ms + lightningTime;
constexpr Millis allInCompareTime = 1900ms + lightningTime;
constexpr Millis exchangeTime = 1s;
constexpr Millis settlementTime = 3500ms;

constexpr Millis dealTime(int players)
{
    // Three cards for each player and one beat more: five players take 1 s + 16 * 100 ms = 2.6 s.
    return 1s + (3 * players + 1) * 100ms;
}

constexpr int streakWorthSharing = 5;

} // namespace

// Only the seat's own player gets the message with his cards in it.
template <class Message>
void Dealer::broadcastShowingOwner(Command cmd, Message message, int seat) const
{
    // The others must be served first: the cards are added afterwards to this function's own copy,
    // and the caller's message stays without them.
    broadcast(cmd, message, m_seats[seat]);
    addCards(*message.mutable_cardlist(), m_hand->contestant(seat)->cards);
    message.set_cardtype(m_hand->valueAt(seat).type);
    m_seats[seat]->send(cmd, message);
}

void Dealer::startSoon()
{
    // A running timer means that a start or a reseating is already on its way, and reseat() calls
    // here again.
    if (!m_hand && !m_next.active())
        m_next = clock().after(this, breakBetweenHands, [this] { start(); });
}

void Dealer::start()
{
    std::vector<int> dealt;
    for (int seat = 0; seat < seatCount; ++seat) {
        // A seated player who cannot pay the base sits this hand out.
        if (m_seats[seat] && canAnte(*m_seats[seat]))
            dealt.push_back(seat);
    }
    // reseat() ends in startSoon(), so a table short of players tries again after the break.
    if (dealt.size() < 2)
        return reseat();

    // The first dealer is the last seat, so that seat 0 opens.
    const auto next = std::ranges::upper_bound(dealt, m_dealerSeat);
    // dealt is in ascending order, which upper_bound needs. With seats 0, 2 and 3 dealt in, a
    // dealer at 1 is followed by 2, and one at 3 by 0.
    m_dealerSeat = m_dealerSeat == noSeat ? dealt.back() : next == dealt.end() ? dealt.front() : *next;
    const Rules& rules = m_style.rules;
    m_hand.emplace(rules, dealt, m_dealerSeat, newDeck(), [this](int seat) { return m_seats[seat]->money(); });
    m_dealtCount = int(dealt.size());
    m_allInOffered = false;
    for (const int seat : dealt) {
        take(*m_seats[seat], rules.base);
        ++m_seats[seat]->playTimes;
    }

    pb::StartGameBroadPB start;
    start.set_bankseat(m_dealerSeat);
    start.set_bettotal(m_hand->pot());
    start.set_nextseat(m_hand->turn());
    start.set_base(rules.base);
    start.set_maxround(rules.maxround);
    start.set_menpairound(rules.menpairound);
    start.set_bipairound(rules.bipairound);
    start.mutable_addmultiple()->Add(rules.addmultiple.begin(), rules.addmultiple.end());
    // Describing the players after the hand exists marks those dealt in as playing; the other
    // seated players are listed too.
    for (const Player* player : m_seats) {
        if (player)
            *start.add_userlist() = describe(*player);
    }
    broadcast(CMD::ZJH_SUB_START_GAME_BROAD_CMD, start);
    offerAllIn();

    Millis animation = dealTime(m_dealtCount);
    if (rules.variant == Variant::Wild) {
        // A timer of its own, since m_next waits for the first turn meanwhile. While it is active,
        // snapshotFor() keeps the wild card from people who join.
        m_wildCardDue = clock().after(this, animation, [this] {
            pb::JokerCardPB wild;
            wild.set_joker(m_hand->wildCard().byte());
            broadcast(CMD::SERVER_SHOWLAIZI, wild);
        });
        animation += wildCardTime;
    }
    proceed(animation);
}

void Dealer::play(Player& player, const Move& move)
{
    using enum Move::Kind;
    const int seat = seatOf(&player);
    // The action runs only if Betting gives no reason against it, so bet(), fold() and the rest
    // may assume a legal move.
    const auto unless = [&](std::optional<ErrorCode> refusal, const Callback& action) {
        refusal ? refuse(player, *refusal) : action();
    };
    if (!m_hand)
        return refuse(player, pb::BET_GAMESTATUS_ERROR);

    switch (move.kind) {
    case Bet:
        // The amount serves only for this check; bet() charges the stake that Betting returns.
        return unless(m_hand->refusesBet(seat, move.amount, move.number), [&] { bet(seat, move.number); });
    case Fold:
        return unless(m_hand->refusesFold(seat), [&] { fold(seat); });
    case See:
        return unless(m_hand->refusesSee(seat), [&] { see(seat); });
    case Compare:
        return unless(m_hand->refusesCompare(seat, move.number), [&] { compare(seat, move.number); });
    case Exchange:
        if (const auto refusal = m_hand->refusesExchange(seat, move.number)) {
            pb::UserChangeCardErrPB error;
            error.set_errcode(*refusal);
            return player.send(CMD::SERVER_CHANGECARDFALSE, error);
        }
        return exchange(seat, move.number);
    }
}

void Dealer::bet(int seat, int multiple)
{
    const Play play = m_hand->bet(seat, multiple);
    take(*m_seats[seat], play.stake);
    const auto describeStake = [&](auto& message) {
        message.set_nextseat(m_hand->turn());
        message.set_bettotal(m_hand->pot());
        message.set_betnum(play.stake);
        message.set_round(m_hand->round());
        *message.mutable_user() = describe(*m_seats[seat]);
    };

    // Without results this was an ordinary bet; with them, cards were compared and the clients
    // need the outcome for each opponent listed.
    if (play.results.empty()) {
        pb::UserBetBroadPB made;
        describeStake(made);
        made.set_times(multiple);
        broadcast(CMD::ZJH_SUB_BET_BROAD_CMD, made);
        // A next turn needs no pause here. A hand that is over waits 500 ms, and proceed() adds as
        // much again before settling.
        return proceed(m_hand->turn() == noSeat ? betTime : 0ms);
    }

    pb::AutoCompareCardsBroadPB showdown;
    describeStake(showdown);
    showdown.set_theseat(seat);
    for (const auto& [other, beaten] : play.results) {
        showdown.add_seatlist(other);
        showdown.add_resultlist(beaten);
    }
    // A bettor still in the hand has won, and the first opponent in the results is sent his own
    // cards; otherwise the bettor is sent his.
    const bool won = m_hand->contestant(seat)->loss == Loss::None;
    broadcastShowingOwner(CMD::ZJH_SUB_AUTO_COMPARE_BROAD_CMD, showdown, won ? play.results.front().first : seat);
    offerAllIn();
    proceed(allInCompareTime);
}

// Also used for a player who leaves or runs out of time, so the seat need not be the one on turn,
// but it must still have its player.
void Dealer::fold(int seat)
{
    const int turn = m_hand->turn();
    m_hand->fold(seat);
    offerAllIn();
    pb::UserGiveUpBroadPB folded;
    folded.set_theseat(seat);
    folded.set_nextseat(m_hand->turn());
    folded.set_round(m_hand->round());
    broadcastShowingOwner(CMD::ZJH_SUB_GIVE_UP_BROAD_CMD, folded, seat);
    // A fold out of turn leaves the timer alone; restarting it would give the seat on turn extra
    // time.
    if (m_hand->turn() != turn)
        proceed(m_hand->turn() == noSeat ? betTime : 0ms);
}

// The turn does not pass, so proceed() is not called: a person's clock runs on, and awaitBot()
// asks a bot again by itself.
void Dealer::see(int seat)
{
    m_hand->see(seat);
    pb::UserSeeCardsBroadPB looked;
    looked.set_theseat(seat);
    broadcast(CMD::ZJH_SUB_SEE_CARDS_BROAD_CMD, looked);

    const Hand& cards = m_hand->contestant(seat)->cards;
    pb::UserSeeCardsBackPB own;
    addCards(*own.mutable_cardlist(), cards);
    own.set_cardtype(m_hand->valueAt(seat).type);
    m_seats[seat]->send(CMD::ZJH_SUB_SEE_CARDS_BACK_CMD, own);

    if (m_style.rules.variant == Variant::Exchange) {
        pb::UserRemandChangeCard advice;
        advice.set_remandcard(weakestCard(cards));
        m_seats[seat]->send(CMD::SERVER_INTRODUCECARDS, advice);
    }
}

void Dealer::compare(int seat, int target)
{
    const Play play = m_hand->compare(seat, target);
    take(*m_seats[seat], play.stake);
    // A duel has a single result, true if the seat beat its target. The loser is the one who gets
    // his own cards with the message.
    const bool won = play.results.front().second;
    pb::UserCompareCardsBroadPB duel;
    duel.set_theseat(seat);
    duel.set_seatid(target);
    duel.set_result(won);
    duel.set_bettotal(m_hand->pot());
    duel.set_money(m_seats[seat]->money());
    duel.set_nextseat(m_hand->turn());
    duel.set_round(m_hand->round());
    broadcastShowingOwner(CMD::ZJH_SUB_COMPARE_CARDS_BROAD_CMD, duel, won ? target : seat);
    offerAllIn();
    proceed(compareTime);
}

void Dealer::exchange(int seat, int position)
{
    Player& player = *m_seats[seat];
    pb::UserChangeCardSuccPB done;
    done.set_oldcard(m_hand->exchange(seat, position).byte());
    take(player, m_hand->exchangeCost());
    done.set_changecard(position);
    done.set_money(player.money());
    done.set_uid(player.uid);
    done.set_seatid(seat);
    done.set_costmoney(m_hand->exchangeCost());
    done.set_bettotal(m_hand->pot());
    // The others learn the old card and the cost. The new card and type are filled in only after
    // this broadcast, for the player alone.
    broadcast(CMD::SERVER_CHANGECARDSUCCESS, done, &player);
    done.set_card(m_hand->contestant(seat)->cards[position].byte());
    done.set_cardtype(m_hand->valueAt(seat).type);
    player.send(CMD::SERVER_CHANGECARDSUCCESS, done);
    // The turn stays, and proceed() gives it a fresh 15 s after the animation.
    proceed(exchangeTime);
}

void Dealer::offerAllIn()
{
    // The flag is set only once an all-in is allowed, because the || stops before std::exchange
    // otherwise. From then on the offer is not repeated in this hand.
    if (!m_hand->allowsAllIn() || std::exchange(m_allInOffered, true))
        return;
    pb::UserAllCustodyPB allowed;
    allowed.set_isenable(1);
    broadcast(CMD::ZJH_SUB_ALL_CUSTODY, allowed);
}

// Starts the next turn, or the settlement, once the animation is over.
void Dealer::proceed(Millis animation)
{
    // The end of the animations never moves to an earlier time: a 0 ms step made 2 s before the
    // deal ends still waits those 2 s. This also keeps the pause from being negative.
    m_calmAt = std::max(m_calmAt, clock().now() + animation);
    m_turnEndsAt = m_calmAt + turnTime;
    const Millis pause = m_calmAt - clock().now();
    m_next.cancel();
    // No seat on turn means that the hand is decided. A person gets 15 s beyond the pause, so 16.9
    // s after a comparison, and then folds.
    if (m_hand->turn() == noSeat)
        m_next = clock().after(this, pause + betTime, [this] { settle(); });
    else if (m_seats[m_hand->turn()]->isBot)
        awaitBot(pause);
    else
        m_next = clock().after(this, pause + turnTime, [this] { fold(m_hand->turn()); });
}

void Dealer::awaitBot(Millis pause)
{
    m_next = clock().after(this, pause + random().between(700ms, 1800ms), [this] {
        chatter(m_seats, m_style.lively ? 14 : 0);
        Player& bot = *m_seats[m_hand->turn()];
        // The strategy must return a legal move, since a refused one sets no timer and the table
        // would stand still.
        const Move move = m_style.strategy(*m_hand, bot.money(), random());
        play(bot, move);
        if (move.kind == Move::Kind::See)
            awaitBot(0ms);
    });
}

// Pays first, so that the balances sent and recorded are final, then tells the clients, records
// the outcomes, updates the streaks and only then drops the hand, which all these steps read.
// vacate() can call it before its timer is due.
void Dealer::settle()
{
    const std::map<int, Chips> payouts = m_hand->payouts();
    pb::GameEndBroadCastPB end;
    end.set_isfullround(m_hand->ranAllRounds());
    for (const auto& [seat, share] : payouts) {
        Player& winner = *m_seats[seat];
        ++winner.winTimes;
        pay(winner, share);
        pb::GameEndUserPB& entry = *end.add_userlist();
        entry.set_seatid(seat);
        entry.set_wintotal(share);
        entry.set_plot(share);
        entry.set_actwin(share);
        entry.set_money(winner.money());
        entry.set_win(winner.winTimes);
        entry.set_play(winner.playTimes);
    }

    // Those still in show their cards, unless the others simply gave up: then only the winner sees his own.
    const std::vector<int> survivors = m_hand->seatsInHand();
    const Player* unopposed = m_hand->ranAllRounds() || m_hand->anyCompared() ? nullptr : m_seats[survivors.front()];
    // Has to go out before the cards are added below; the winner is left out here and gets the
    // fuller message instead.
    if (unopposed)
        broadcast(CMD::ZJH_SUB_BROAD_GAME_END_CMD, end, unopposed);
    for (const int seat : survivors) {
        pb::GameEndCardsPB& shown = *end.add_usercards();
        shown.set_seatid(seat);
        shown.set_cardtype(m_hand->valueAt(seat).type);
        addCards(*shown.mutable_cards(), m_hand->contestant(seat)->cards);
    }
    if (unopposed)
        unopposed->send(CMD::ZJH_SUB_BROAD_GAME_END_CMD, end);
    else
        broadcast(CMD::ZJH_SUB_BROAD_GAME_END_CMD, end);

    for (int seat = 0; seat < seatCount; ++seat) {
        const Contestant* contestant = m_hand->contestant(seat);
        if (!contestant || !m_seats[seat])
            continue;
        // Net of his own stakes: a share of 500 after betting 200 is +300, and without a share it
        // is -200.
        HandOutcome outcome{.game = HandGame::ThreeCard,
                            .net = (payouts.contains(seat) ? payouts.at(seat) : 0) - contestant->betTotal,
                            .balance = m_seats[seat]->money()};
        if (contestant->loss == Loss::None) {
            const HandValue value = m_hand->valueAt(seat);
            outcome.hand = ShownHand{{contestant->cards.begin(), contestant->cards.end()},
                                     {value.type, value.ranks[0], value.ranks[1], value.ranks[2]}};
        }
        recordHand(*m_seats[seat], outcome);
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        if (payouts.contains(seat))
            offerSharing(*m_seats[seat], seat, payouts.at(seat));
        else if (m_hand->contestant(seat))
            m_streaks.erase(m_seats[seat]->uid);
    }

    m_hand.reset();
    ++m_handsSettled;
    // An early settlement can come before the wild card is shown, and that callback reads the hand
    // just dropped.
    m_wildCardDue.cancel();
    m_next.cancel();
    m_next = clock().after(this, settlementTime, [this] { reseat(); });
}

void Dealer::offerSharing(Player& winner, int seat, Chips won)
{
    Streak& streak = m_streaks[winner.uid];
    ++streak.hands;
    streak.won += won;
    const int type = m_hand->valueAt(seat).type;
    // Two reasons added up: 1 for a streak of five or more, 2 for a strong hand, 3 for both. The
    // streak has been counted above even if nothing is offered.
    const int kind = (streak.hands >= streakWorthSharing ? 1 : 0) + (type >= pb::ZJH_SHUNJIN ? 2 : 0);
    if (kind == 0)
        return;

    pb::ShareTipPB tip;
    tip.set_sharetype(kind);
    tip.set_xrowwintime(streak.hands);
    tip.set_xrowwin(streak.won);
    tip.set_cardtype(type);
    addCards(*tip.mutable_cardlist(), m_hand->contestant(seat)->cards);
    tip.set_winmoney(won);
    // Those who folded count too: five dealt in gives 4.
    tip.set_beatnum(m_dealtCount - 1);
    winner.send(CMD::ZJH_SUB_SHARE_TIP_CARDS, tip);
}

} // namespace quorvel::server::zjh
