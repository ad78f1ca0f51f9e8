/*
 * Sets up the rooms of this game and handles arrivals, departures, packets and closing at a table.
 * A player's chips at the table are kept in m_stakes by uid, apart from the seat, so they have to
 * be paid back when the player leaves or the table closes.
 */
#include "server/dzpk/Dealer.h"

#include "server/Server.h"
#include "wire/DzpkCommands.h"

namespace quorvel::server::dzpk {

namespace CMD = quorvel::dzpk::CMD;

Game::Game(Server& server)
{
    constexpr int gameId = 5001;
    // The small blinds; the entry minimum, which is also the least buy-in, is twenty big blinds.
    const std::pair<const char*, Chips> levels[]{{"Beginner", 50},   {"Amateur", 500},   {"Advanced", 2'500},
                                                 {"Expert", 10'000}, {"Master", 50'000}, {"Legend", 250'000}};
    // The big blind is twice the base, so base 50 gives an entry minimum of 2,000, or twenty big
    // blinds of 100. Its prop fee is 10, and base 500 gives 100. The level goes up before use, so
    // numbering starts at 1.
    for (int level = 0; const auto& [name, base] : levels) {
        server.rooms.add<Dealer>({.gameId = gameId,
                                  .level = ++level,
                                  .name = name,
                                  .base = base,
                                  .limitMin = base * 40,
                                  .propFee = std::max<Chips>(base / 5, 10)});
    }
}

Dealer::Dealer(const TableSetup& setup, HouseStyle style) : Table(setup), m_style(std::move(style))
{
    // The number of bots asked for is capped at the number of seats.
    for (int i = 0; i < std::min(m_style.bots, seatCount); ++i)
        seatBot(botSeats[i]);
}

Chips Dealer::chipsOf(const Player& player) const
{
    const auto stake = m_stakes.find(player.uid);
    return stake == m_stakes.end() ? 0 : stake->second.chips;
}

// A seat held by a bot counts as room, just like an empty one.
bool Dealer::hasRoom() const
{
    return std::ranges::any_of(m_seats, [](const Player* player) { return !player || player->isBot; });
}

void Dealer::onJoin(Player& player, Arrival arrival)
{
    // The others are not told of a returning player, and the newcomer is left out of the
    // broadcast.
    if (arrival != Arrival::Return)
        broadcast(CMD::SUB_JOIN_BROAD_CMD, describe(player), &player);
    sendJoinReply(player, arrival);
    player.send(CMD::SUB_USER_JOIN_SUCC, snapshotFor(player, arrival));
    startSoon(0ms);
}

// Only a stand-up frees a seat at the client, so a player who leaves stands up first.
void Dealer::onLeave(Player& player)
{
    if (seatOf(&player) != noSeat)
        standUp(player, pb::STANDUP_CLIENT_REQUEST);
    // Paid before the stake is erased, since chipsOf() reads it there.
    pay(player, chipsOf(player));
    m_stakes.erase(player.uid);
    pb::UserExitBroadPB exit;
    exit.set_theuid(player.uid);
    broadcast(CMD::SUB_EXIT_BROAD_CMD, exit);
}

// Returns false only for a command not listed here. A known command with an unreadable body or
// from a player without a seat may do nothing, but still counts as handled.
bool Dealer::onPacket(Player& player, const Packet& packet)
{
    const Command cmd = packet.cmd();
    const int seat = seatOf(&player);
    if (cmd == CMD::SUB_USER_SIT_CMD) {
        if (const auto request = packet.read<pb::UserRequestSitPB>())
            sit(player, request->seatid());
    } else if (cmd == CMD::SUB_C_EXCHANGE_CHIPS) {
        if (const auto request = packet.read<pb::CMD_C_ExchangeChipsPB>())
            buyIn(player, request->chips(), request->isautosupplychip() == 1);
    } else if (cmd == CMD::SUB_STANDUP_CMD) {
        standUp(player, pb::STANDUP_CLIENT_REQUEST);
    } else if (cmd == CMD::SUB_BET_CMD) {
        const auto request = packet.read<pb::CMD_C_AddBetPB>();
        const int action = request ? request->operatetype() : 0;
        if (seat != noSeat && action >= int(Action::Check) && action <= int(Action::AllIn))
            play(seat, Action(action), request->bet());
    } else if (cmd == CMD::SUB_GIVE_UP_CMD) {
        if (seat != noSeat)
            play(seat, Action::Fold);
    } else if (cmd == CMD::SUB_C_PRE_OPERATE) {
        const auto request = packet.read<pb::CMD_CS_PreOperatePB>();
        if (request && pb::USERPREOPERATE_IsValid(request->preoperatetype()))
            preOperate(player, pb::USERPREOPERATE(request->preoperatetype()));
    } else {
        return false;
    }
    return true;
}

// What lies on the table goes back to whoever is still here; the bets of those who have gone fall to the house.
void Dealer::onClose()
{
    // An unfinished hand is undone: a player with 900 left and 100 bet gets a stake of 1,000.
    // Those no longer found at their seat are passed over.
    if (m_hand) {
        for (const int seat : m_hand->seats()) {
            if (const Player* player = dealtPlayer(seat)) {
                const Contestant& contestant = *m_hand->contestant(seat);
                m_stakes[player->uid].chips = contestant.stack + contestant.totalBet;
            }
        }
        m_hand.reset();
    }
    // The map is emptied before anyone is paid, so paying cannot disturb the loop and a second
    // close finds nothing to pay.
    for (const auto& [uid, stake] : std::exchange(m_stakes, {})) {
        if (Player* player = findPlayer(uid))
            pay(*player, stake.chips);
    }
}

} // namespace quorvel::server::dzpk
