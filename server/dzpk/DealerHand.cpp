// The half of Dealer that plays a hand.
#include "server/dzpk/Dealer.h"

#include "server/Server.h"
#include "wire/DzpkCommands.h"
#include "wire/GamePublic.pb.h"

namespace quorvel::server::dzpk {

namespace CMD = quorvel::dzpk::CMD;

namespace {

// The client queues nothing, so the table waits for what it animates.
constexpr Millis betTime = 300ms;
constexpr Millis flopTime = 1800ms;
constexpr Millis laterStreetTime = 1300ms;
constexpr Millis potTime = 2200ms;
// Between the last move of a street and the next cards.
constexpr Millis sweepTime = 500ms;

// Two players give 600 + 5 × 100 = 1,100 ms, nine give 600 + 19 × 100 = 2,500 ms.
constexpr Millis dealTime(int players)
{
    return 600ms + (2 * players + 1) * 100ms;
}

// How long the client takes to show the end of a hand, from the sweep to the last pot.
Millis settlementTime(bool showdown, int boardShown, int pots)
{
    Millis time = sweepTime + 500ms;
    if (showdown) {
        time += 300ms + 500ms;
        if (boardShown < 3)
            time += flopTime;
        // Counts the cards the clients have not yet seen after the flop. With no board shown and
        // one pot, a showdown takes 1,000 + 800 + 1,800 + 2 × 800 + 2,200 + 1,000 = 8,400 ms; with
        // four cards shown only one is left, so this line adds 800 ms.
        time += std::max(0, 5 - std::max(boardShown, 3)) * 800ms;
    }
    return time + pots * potTime + 1s;
}

} // namespace

void Dealer::startSoon(Millis pause)
{
    // Does nothing while a hand runs or the timer is already set, so several people sitting down
    // in a row neither postpone the start nor overwrite a pending step of the table.
    if (!m_hand && !m_next.active())
        m_next = clock().after(this, pause, [this] { start(); });
}

// Deals a hand if at least two seats can pay the big blind and a person is present. Otherwise it
// returns without setting a timer, and the table rests until something calls startSoon again.
void Dealer::start()
{
    std::vector<Entrant> entrants;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (m_seats[seat] && chipsOf(*m_seats[seat]) >= 2 * room().base)
            entrants.push_back({seat, chipsOf(*m_seats[seat])});
    }
    if (entrants.size() < 2 || !hasPeople())
        return;

    // The entrants are in ascending seat order, so the first one above the old dealer seat is the
    // next dealer, and the front one is the wrap-around. With entrants on 1, 3 and 7, dealer 3 is
    // followed by 7, and 7 by 1.
    const auto next = std::ranges::find_if(entrants, [this](const Entrant& e) { return e.seat > m_dealerSeat; });
    m_dealerSeat = (next == entrants.end() ? entrants.front() : *next).seat;
    m_hand.emplace(room().base, entrants, m_dealerSeat, newDeck());
    // Remembers who was sitting where when the cards were dealt. dealtPlayer compares this with
    // m_seats to tell a dealt player from someone who took the seat later.
    m_dealt = m_seats;
    m_preActions.clear();
    m_boardSent = 0;
    m_status = pb::TABLE_STATUS_START;
    for (const Entrant& entrant : entrants)
        ++m_seats[entrant.seat]->playTimes;

    pb::CMD_S_GameStartPB start;
    start.set_currentuser(m_hand->turn());
    start.set_bankuser(m_dealerSeat);
    start.set_maxchipinuser(m_hand->bigBlindSeat());
    start.set_minchipinuser(m_hand->smallBlindSeat());
    start.set_base(room().base);
    start.set_totalbet(m_hand->pot());
    for (const Entrant& entrant : entrants) {
        pb::UserBetPB& posted = *start.add_userbetinfo();
        posted.set_seatid(entrant.seat);
        posted.set_alreadybet(m_hand->contestant(entrant.seat)->streetBet);
    }
    for (const Player* player : m_seats) {
        if (player)
            *start.add_playerlist() = describe(*player);
    }
    // Hole cards go only into the copy of the player who owns them; onlookers get the common part
    // and their default options.
    sendToEach<pb::CMD_S_GameStartPB>(CMD::SUB_START_GAME_BROAD_CMD, start, [this](const Player& to, auto& own) {
        *own.mutable_selfoperateinfo() = optionsFor(to);
        if (contestantOf(to)) {
            addCards(*own.mutable_selfcards(), contestantOf(to)->cards);
            own.set_selfcardtype(int(m_hand->rankAt(seatOf(&to)).category));
        }
    });
    // Drops whatever calm time the last hand left, so that proceed counts the deal from now.
    m_calmAt = clock().now();
    proceed(dealTime(int(entrants.size())));
}

// Makes a move for the seat that has the turn, whether it comes from a person, a bot, a time-out
// or a pre-action. A move that the hand refuses, such as one that arrives after the turn has
// passed, is dropped without a reply and leaves the timer running.
void Dealer::play(int seat, Action action, Chips raise)
{
    if (!m_hand || m_hand->refuses(seat, action, raise))
        return;
    const Played played = m_hand->play(seat, action, raise);
    m_status = pb::TABLE_STATUS_BET;
    m_preActions.erase(seat);
    // Must follow the move, because it looks at the new turn and at the bet that now has to be
    // matched. It finds nothing when the street has closed, since noSeat has no entry.
    const std::optional<Move> preAction = takePreAction();

    if (action == Action::Fold) {
        pb::CMD_S_GiveUpPB folded;
        folded.set_giveupuser(seat);
        folded.set_currentuser(m_hand->turn());
        broadcast(CMD::SUB_GIVE_UP_BROAD_CMD, folded);
    } else {
        const Contestant& self = *m_hand->contestant(seat);
        pb::CMD_S_AddBetPB bet;
        bet.set_currentuser(m_hand->turn());
        bet.set_balancebet(m_hand->toMatch());
        bet.set_round(int(m_hand->street()));
        bet.set_totalbet(m_hand->pot());
        pb::PrevUserAddBetInfoPB& made = *bet.mutable_prevaddbetuser();
        made.set_seatid(seat);
        made.set_operatetype(int(played.action));
        made.set_betnum(self.streetBet);
        made.set_totalbetnum(self.totalBet);
        made.set_remainchip(self.stack);
        sendToEach<pb::CMD_S_AddBetPB>(CMD::SUB_BET_BROAD_CMD, bet, [this](const Player& to, auto& own) {
            *own.mutable_playeroperate() = optionsFor(to);
        });
    }
    // A prepared move is made at once, without a timer. The recursion ends because each round
    // removes an entry from m_preActions, and only the innermost call reaches proceed, so one
    // timer is set for the whole chain.
    if (preAction && !m_hand->refuses(m_hand->turn(), preAction->action, preAction->raise))
        return play(m_hand->turn(), preAction->action, preAction->raise);
    proceed(betTime);
}

// Out of turn: a player who stands up or leaves.
void Dealer::fold(int seat)
{
    if (!m_hand)
        return;
    // With the turn, a fold is an ordinary move and takes the path through play, which also
    // handles the next seat's pre-action.
    if (m_hand->turn() == seat)
        return play(seat, Action::Fold);
    const int turn = m_hand->turn();
    m_hand->fold(seat);
    pb::CMD_S_GiveUpPB folded;
    folded.set_giveupuser(seat);
    folded.set_currentuser(m_hand->turn());
    broadcast(CMD::SUB_GIVE_UP_BROAD_CMD, folded);
    // If the turn has not moved and the hand goes on, the running timer stays as it is; calling
    // proceed would give the player who is thinking a fresh clock.
    if (m_hand->turn() != turn || m_hand->isOver())
        proceed(betTime);
}

void Dealer::preOperate(Player& player, pb::USERPREOPERATE type)
{
    const int seat = seatOf(&player);
    const Contestant* self = contestantOf(player);
    // Only a contestant who can still act and is waiting for his turn may prepare a move; other
    // requests become a cancel. The check on self comes first because it also guarantees that
    // m_hand is set. The echo then tells the client which choice was really kept.
    if (!self || !self->canAct() || m_hand->turn() == seat)
        type = pb::USE_PRE_OPERATE_CANCEL;
    if (type == pb::USE_PRE_OPERATE_CANCEL)
        m_preActions.erase(seat);
    else
        m_preActions[seat] = type;
    pb::CMD_CS_PreOperatePB echo;
    echo.set_preoperatetype(type);
    player.send(CMD::SUB_S_PRE_OPERATE, echo);
}

std::optional<Move> Dealer::takePreAction()
{
    const int seat = m_hand->turn();
    const auto found = m_preActions.find(seat);
    if (found == m_preActions.end())
        return {};
    const pb::USERPREOPERATE type = found->second;
    m_preActions.erase(found);
    pb::CMD_CS_PreOperatePB echo;
    echo.set_preoperatetype(pb::USE_PRE_OPERATE_CANCEL);
    // An entry in m_preActions implies an occupied seat, since standUp removes the entry together
    // with the player.
    m_seats[seat]->send(CMD::SUB_S_PRE_OPERATE, echo);

    // Judged against the bet as it stands now, not as it stood when the player chose. If he chose
    // to check and somebody has raised since, the plain check yields no move and he gets a normal
    // turn, while check-or-fold folds.
    const bool mayCheck = !m_hand->refuses(seat, Action::Check);
    switch (type) {
    case pb::USE_PRE_OPERATE_FLOD_CHECK:
        return Move{mayCheck ? Action::Check : Action::Fold};
    case pb::USE_PRE_OPERATE_CHECK:
        return mayCheck ? std::optional(Move{Action::Check}) : std::nullopt;
    case pb::USE_PRE_PERATE_CALL:
        return Move{mayCheck ? Action::Check : Action::Call};
    default:
        return {};
    }
}

void Dealer::openStreet()
{
    // False means that no further betting is possible: one player is left, the river is done, or
    // at most one can still act. The hand then goes straight to settlement.
    if (!m_hand->openNextStreet())
        return settle();
    // Pre-actions are not cleared between streets, so one set after the player's last move on the
    // old street is used here.
    const std::optional<Move> preAction = takePreAction();
    pb::CMD_S_SendCardPB cards;
    cards.set_round(int(m_hand->street()));
    cards.set_currentuser(m_hand->turn());
    addCards(*cards.mutable_centercarddata(), m_hand->board());
    // Kept apart from the hand's own board, which can grow to five cards at the end without a
    // message; settle needs the difference to time the run-out.
    m_boardSent = int(m_hand->board().size());
    sendToEach<pb::CMD_S_SendCardPB>(CMD::SUB_SEND_CENTRE_CARD_CMD, cards, [this](const Player& to, auto& own) {
        if (contestantOf(to))
            own.set_cardtype(int(m_hand->rankAt(seatOf(&to)).category));
    });
    const Millis animation = m_hand->street() == Street::Flop ? flopTime : laterStreetTime;
    // Set before a pre-action is played. The proceed inside play asks for only 300 ms, and its max
    // then still waits for the cards: 1,800 ms after a flop.
    m_calmAt = std::max(m_calmAt, clock().now() + animation);
    if (preAction && !m_hand->refuses(m_hand->turn(), preAction->action, preAction->raise))
        return play(m_hand->turn(), preAction->action, preAction->raise);
    proceed(animation);
}

// Starts the next turn, street or settlement once the animation is over.
void Dealer::proceed(Millis animation)
{
    // The calm time only moves forward, so a short animation cannot cut off a longer one that
    // still runs. With 1,800 ms left and a bet of 300 ms, the pause stays 1,800 ms.
    m_calmAt = std::max(m_calmAt, clock().now() + animation);
    const Millis pause = m_calmAt - clock().now();
    // There is a single timer, so the old step has to go before the next is set; otherwise a
    // time-out could fire for a turn that has been played.
    m_next.cancel();
    if (m_hand->isOver() || m_hand->turn() == noSeat) {
        m_next = clock().after(this, pause + sweepTime, [this] { m_hand->isOver() ? settle() : openStreet(); });
        return;
    }
    const int seat = m_hand->turn();
    // A bot's turn runs the same clock, for anyone who joins while it thinks.
    m_turnEndsAt = m_calmAt + m_style.turnTime;
    // The seat with the turn still has its player, because standUp folds before it frees the seat.
    if (m_seats[seat]->isBot) {
        m_next = clock().after(this, pause + random().between(700ms, 2000ms), [this] {
            chatter(m_seats, m_style.lively ? 10 : 0);
            const int seat = m_hand->turn();
            const Move move = m_style.strategy(*m_hand, random());
            if (!m_hand->refuses(seat, move.action, move.raise))
                return play(seat, move.action, move.raise);
            // If the strategy's move is not allowed, the bot checks when that costs nothing and
            // folds otherwise, so the hand cannot stall on it.
            play(seat, m_hand->refuses(seat, Action::Check) ? Action::Fold : Action::Check);
        });
        return;
    }
    // The person's time starts when the animation ends. After a bet with nothing else pending, the
    // default style gives 300 ms plus 15 s.
    m_next = clock().after(this, m_turnEndsAt - clock().now(), [this] {
        const int seat = m_hand->turn();
        play(seat, m_hand->refuses(seat, Action::Check) ? Action::Fold : Action::Check);
    });
}

void Dealer::settle()
{
    if (!m_hand)
        return;
    // Changes nothing if the hand is already over. While somebody still has the turn, it ends the
    // hand and, with more than one player left, shows the full board, which the ranking below
    // relies on.
    m_hand->openNextStreet();
    const Settlement settlement = m_hand->settle();
    const std::vector<Card> board = m_hand->board();

    GamePublic_pb::TexasFlowPB end;
    end.set_gamestatus(pb::TABLE_STATUS_END);
    end.set_totalbet(m_hand->pot());
    end.set_round(int(m_hand->street()));
    addCards(*end.mutable_centercarddata(), board);
    for (const Pot& pot : settlement.pots) {
        GamePublic_pb::TexasBetPool& pool = *end.add_betpoolsettleinfo();
        pool.set_bettotal(pot.total);
        for (const PotShare& share : pot.shares) {
            GamePublic_pb::TexasBetPoolUser& user = *pool.add_pooluserinfo();
            user.set_seatid(share.seat);
            user.set_userid(m_dealt[share.seat]->uid);
            // Net per pot: a seat that put in 100 and won 300 shows 200, and a loser shows minus
            // his bet.
            user.set_winlosechip(share.won - share.bet);
            user.set_bet(share.bet);
        }
    }

    std::map<Uid, int> shownSeats;
    for (const int seat : m_hand->seats()) {
        const Contestant& contestant = *m_hand->contestant(seat);
        const Chips payout = settlement.payouts.contains(seat) ? settlement.payouts.at(seat) : 0;
        Player* player = dealtPlayer(seat);
        if (player) {
            // The stake is not updated during the hand, so the whole result is written back here.
            // Buying in for 1,000, betting 300 and being paid 700 gives 700 + 700 = 1,400.
            m_stakes[player->uid].chips = contestant.stack + payout;
            // Counts a win only when the player ends with more than he began; getting just his own
            // bet back is not one.
            if (payout > contestant.totalBet)
                ++player->winTimes;
            HandOutcome outcome{.game = HandGame::Holdem,
                                .net = payout - contestant.totalBet,
                                .balance = player->money() + contestant.stack + payout};
            // A hand is recorded only if it was held to the end on a full board; a pot won because
            // everybody folded early has no ranking to store.
            if (!contestant.folded && board.size() == 5) {
                const HandRank rank = m_hand->rankAt(seat);
                outcome.hand = ShownHand{{rank.cards.begin(), rank.cards.end()}, {int(rank.category)}};
                outcome.hand->strength.insert(outcome.hand->strength.end(), rank.ranks.begin(), rank.ranks.end());
            }
            recordHand(*player, outcome);
        }
        GamePublic_pb::TexasUser& user = *end.add_playersettleinfo();
        // Someone who has left his seat is still listed by user id, but with noSeat, so the result
        // is not pinned on whoever sits there now.
        user.set_seatid(player ? seat : noSeat);
        user.set_userid(m_dealt[seat]->uid);
        user.set_startmoney(contestant.stack + contestant.totalBet);
        user.set_winlosechip(payout - contestant.totalBet);
        user.set_islose(contestant.folded);
        user.set_isallin(contestant.isAllIn());
        user.set_bettotal(contestant.totalBet);
        user.set_backchip(seat == settlement.returnedTo ? settlement.returned : 0);
        user.set_endmoney(contestant.stack + payout);
        user.set_lastchip(contestant.stack + payout);
        if (settlement.showdown && !contestant.folded) {
            const HandRank rank = m_hand->rankAt(seat);
            user.set_cardtype(int(rank.category));
            addCards(*user.mutable_cards(), contestant.cards);
            addCards(*user.mutable_endcards(), rank.cards);
        }
        // Maps the user to the index of the entry just added, so that his own copy of the message
        // can be completed below.
        shownSeats[m_dealt[seat]->uid] = end.playersettleinfo_size() - 1;
    }

    // Uses the cards sent so far rather than the board's size, since a run-out still has to be
    // animated.
    const Millis shown = settlementTime(settlement.showdown, m_boardSent, int(settlement.pots.size()));
    // Rounded up to whole seconds: 8,400 ms becomes 9 s. The timer for reseat uses the rounded
    // value plus 200 ms, so the table does not move on before the announced time.
    end.set_timertime(int(std::chrono::ceil<std::chrono::seconds>(shown).count()));
    // Only the owner sees cards that were not shown down.
    sendToEach<GamePublic_pb::TexasFlowPB>(CMD::SUB_GAME_END_BROAD_CMD, end, [&](const Player& to, auto& own) {
        const auto entry = shownSeats.find(to.uid);
        // Entries that already carry cards were shown down and are complete for everybody.
        if (entry == shownSeats.end() || own.playersettleinfo(entry->second).cards_size() > 0)
            return;
        const int seat = own.playersettleinfo(entry->second).seatid();
        if (const Contestant* self = seat == noSeat ? nullptr : m_hand->contestant(seat)) {
            GamePublic_pb::TexasUser& user = *own.mutable_playersettleinfo(entry->second);
            addCards(*user.mutable_cards(), self->cards);
            user.set_cardtype(int(m_hand->rankAt(seat).category));
        }
    });

    // The messages above read the hand, so it is dropped only now. From here on contestantOf gives
    // null, and chips are counted from m_stakes alone.
    m_hand.reset();
    m_dealt = {};
    m_preActions.clear();
    m_status = pb::TABLE_STATUS_END;
    ++m_handsSettled;
    m_next.cancel();
    m_next = clock().after(this, std::chrono::seconds(end.timertime()) + 200ms, [this] { reseat(); });
}

} // namespace quorvel::server::dzpk
