/*
 * Opens the rooms and turns what players do into calls on the table. The variant travels as the
 * room's subGameId, which the Dealer's constructor turns back into part of its rules. Game packets
 * become a Move for play(), while sitting and standing go to sit() and standUp(), so moves are
 * checked there and not here. Arrivals and departures change the seats first and are announced
 * afterwards.
 */
#include "server/zjh/Dealer.h"

#include "server/Server.h"
#include "wire/ZjhCommands.h"

namespace quorvel::server::zjh {

namespace CMD = quorvel::zjh::CMD;

Game::Game(Server& server)
{
    constexpr int gameId = 3001;
    constexpr Chips antesToEnter = 20;
    const std::pair<const char*, Chips> levels[]{{"Beginner", 1'000}, {"Amateur", 10'000}, {"Advanced", 30'000},
                                                 {"Expert", 100'000}, {"Master", 300'000}, {"Legend", 1'000'000}};
    // Three variants of six levels make 18 rooms, and the level starts again at 1 for each
    // variant.
    for (const Variant variant : {Variant::Classic, Variant::Exchange, Variant::Wild}) {
        for (int level = 0; const auto& [name, base] : levels) {
            server.rooms.add<Dealer>({.gameId = gameId,
                                      .subGameId = int(variant),
                                      .level = ++level,
                                      .name = name,
                                      .base = base,
                                      .limitMin = base * antesToEnter,
                                      .propFee = base / 10});
        }
    }
}

Dealer::Dealer(const TableSetup& setup, HouseStyle style) : Table(setup), m_style(std::move(style))
{
    m_style.rules.variant = Variant(room().subGameId);
    m_style.rules.base = room().base;
    // With five seats and four bots, seats 1 to 4 are filled and seat 0 stays free.
    for (int seat = seatCount - m_style.bots; seat < seatCount; ++seat)
        seatBot(seat);
}

void Dealer::onJoin(Player& player, Arrival arrival)
{
    if (arrival != Arrival::Return) {
        if (freeSeat() != noSeat && m_queue.empty() && canAnte(player))
            m_seats[freeSeat()] = &player;
        broadcast(CMD::ZJH_SUB_JOIN_BROAD_CMD, describe(player), &player);
    }
    player.send(quorvel::CMD::ZJH_SUB_JOIN_BACK_CMD, snapshotFor(player, arrival));
    // Someone already waiting is not queued twice; if he can still ante, sit() tells him his place
    // again.
    if (std::ranges::count(m_queue, &player) > 0)
        sit(player);
    startSoon();
}

void Dealer::onLeave(Player& player)
{
    vacate(player);
    // Leaving can settle the hand and count a win for him, so his streak is dropped only after
    // vacate().
    m_streaks.erase(player.uid);
    pb::UserExitBroadPB exit;
    exit.set_theuid(player.uid);
    broadcast(CMD::ZJH_SUB_EXIT_BROAD_CMD, exit);
}

bool Dealer::onPacket(Player& player, const Packet& packet)
{
    using enum Move::Kind;
    const Command cmd = packet.cmd();
    if (cmd == CMD::ZJH_SUB_BET_CMD) {
        if (const auto request = packet.read<pb::UserBetPB>())
            play(player, {Bet, request->times(), request->betnum()});
    } else if (cmd == CMD::ZJH_SUB_COMPARE_CARDS_CMD) {
        if (const auto request = packet.read<pb::UserCompareCarsPB>())
            play(player, {Compare, request->seatid()});
    } else if (cmd == CMD::CLIENT_CHANGECARDS) {
        if (const auto request = packet.read<pb::UserChangeCardPB>())
            play(player, {Exchange, request->changecard()});
    } else if (cmd == CMD::ZJH_SUB_GIVE_UP_CMD) {
        play(player, {Fold});
    } else if (cmd == CMD::ZJH_SUB_SEE_CARDS_CMD) {
        play(player, {See});
    } else if (cmd == CMD::ZJH_SUB_USER_SIT_CMD) {
        sit(player);
    } else if (cmd == CMD::ZJH_SUB_STANDUP_CMD) {
        standUp(player);
    } else {
        return false;
    }
    return true;
}

void Dealer::onClose()
{
    // Only the seats still in an unfinished hand get their stakes back.
    for (const int seat : m_hand ? m_hand->seatsInHand() : std::vector<int>())
        pay(*m_seats[seat], m_hand->contestant(seat)->betTotal);
}

} // namespace quorvel::server::zjh
