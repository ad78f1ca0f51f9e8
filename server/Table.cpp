/*
 * Runs the part of a table that does not depend on the game: presence, packets, and the chips
 * lying on it. Each packet goes to the game first, and only what it declines reaches the shared
 * handling. Players who leave, are dismissed or stay away too long all go through remove(), which
 * tells the game after the player is off the list. Chips move between purses through the accounts,
 * with the table's own purse holding the stakes in between. Closing takes a separate path that
 * settles everything at once.
 */
#include "server/Table.h"

#include "server/Acquaintances.h"
#include "server/Server.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/ZjhCommands.h"

#include <QDebug>

namespace quorvel::server {

using namespace PrivateConfig_pb;

Table::Table(const TableSetup& setup) : m_server(setup.server), m_room(setup.room), m_id(setup.id) {}

bool Table::hasPeople() const
{
    // Also false for a table with nobody at it, since all_of holds for an empty list.
    return !std::ranges::all_of(m_players, &Player::isBot);
}

void Table::join(Player& player, Arrival arrival)
{
    // Done before the newcomer is on the list, so nobody is introduced to themselves.
    for (Player* present : m_players)
        meet(player, *present);
    if (!m_players.empty())
        m_server.accounts.saveSoon();
    // Both the link and the list must be set before onJoin, which finds the player among those
    // present.
    player.table = this;
    m_players.push_back(&player);
    onJoin(player, arrival);
}

void Table::handle(Player& player, const Packet& packet)
{
    if (onPacket(player, packet))
        return;

    const Command cmd = packet.cmd();
    if (cmd == CMD::CLIENT_LOGOUT_GAME) {
        // The game may refuse, for example in the middle of a hand; then the player stays and gets
        // the reason. The exit reply goes out only after the removal.
        if (const auto refusal = leave(player))
            refuse(player, refusal->code, refusal->values);
        else
            player.send(CMD::ZJH_SUB_EXIT_BACK_CMD);
    } else if (cmd == CMD::ZJH_SUB_CHANGE_TABLE_CMD) {
        m_server.rooms.changeTable(player);
    } else if (cmd == quorvel::zjh::CMD::ZJH_SUB_MONEY_CHANGE_REQ) {
        refreshMoney(player);
    } else if (cmd == CMD::ZJH_SUB_CHAT_CMD) {
        if (const auto line = packet.read<UserChatPB>())
            chat(player, *line);
    } else if (cmd == CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ) {
        if (const auto request = packet.read<ClientAddFriendReqPB>())
            requestFriend(player, request->friendid());
    } else if (cmd == CMD::ZJH_SUB_CLIENT_RESPONSE_ADD_FRIEND) {
        if (const auto answer = packet.read<ClientResponseAddFrendPB>())
            answerFriend(player, answer->fromid(), answer->type() == 0);
    }
}

std::optional<Refusal> Table::leave(Player& player)
{
    auto refusal = leaveRefusal(player);
    if (!refusal)
        remove(player);
    return refusal;
}

void Table::drop(Player& player)
{
    // The lookup creates an idle timer for a first drop. A further drop finds it running and
    // returns, so the waiting time is not stretched.
    Timer& away = m_away[player.uid];
    if (away.active())
        return;
    // Repeats instead of firing once: if the game refuses to let the player go after 60 seconds,
    // the next attempt follows 60 seconds later. A successful removal cancels it.
    away = clock().every(this, awayLimit, [this, &player] { leave(player); });
    onPresenceChanged(player, false);
}

void Table::rejoin(Player& player)
{
    // The others are told of a return only if a drop was noted. The snapshot is sent in either
    // case.
    if (const auto away = m_away.extract(player.uid)) {
        away.mapped().cancel();
        onPresenceChanged(player, true);
    }
    onJoin(player, Arrival::Return);
}

void Table::close()
{
    // The order matters: the game first hands back what belongs to players, and only the remainder
    // goes to the house. Paying the house earlier would leave nothing to hand back.
    onClose();
    end();
    pay(house(), chipsHeld());
    // The list is emptied without calling onLeave, so a game has to settle its players in onClose.
    for (Player* player : std::exchange(m_players, {}))
        player->table = nullptr;
}

void Table::onPresenceChanged(Player& player, bool online)
{
    UserOffline mark;
    mark.set_uid(player.uid);
    mark.set_flag(online ? 0 : 1);
    broadcast(CMD::SERVER_BROADCAST_PLAYER_OFFLINE, mark, &player);
}

Clock& Table::clock() const
{
    return m_server.clock;
}

Random& Table::random() const
{
    return m_server.random;
}

Deck Table::newDeck() const
{
    return m_server.decks.next();
}

Player& Table::addBot(Chips least, Chips most)
{
    Player& bot = m_server.accounts.idleBot(least, most);
    // Only people are introduced to the bot; bots do not meet each other.
    for (Player* present : m_players) {
        if (!present->isBot)
            meet(bot, *present);
    }
    bot.table = this;
    m_players.push_back(&bot);
    return bot;
}

void Table::dismiss(Player& player)
{
    // Does nothing for a player who has already left or moved to another table.
    if (player.table != this)
        return;
    remove(player);
    player.send(CMD::ZJH_SUB_EXIT_BACK_CMD);
}

void Table::remove(Player& player)
{
    // The timer refers to this player and would otherwise try to remove them again later.
    if (const auto away = m_away.extract(player.uid))
        away.mapped().cancel();
    // Off the list before onLeave runs, so what the game broadcasts there reaches only those who
    // remain.
    std::erase(m_players, &player);
    player.table = nullptr;
    onLeave(player);
    if (!player.isBot)
        m_server.rooms.closeEmptyTablesSoon();
}

Player* Table::findPlayer(Uid uid) const
{
    const auto found = std::ranges::find(m_players, uid, &Player::uid);
    return found == m_players.end() ? nullptr : *found;
}

void Table::broadcast(Command cmd, const WireMessage& message, const Player* except) const
{
    // Built once and sent to each recipient, instead of being encoded again per player.
    const Packet packet(cmd, message);
    for (const Player* player : m_players) {
        if (player != except)
            player->send(packet);
    }
}

void Table::refuse(const Player& player, int code, const std::vector<qint64>& values) const
{
    player.refuse(m_room.gameId, code, values);
}

void Table::sendJoinReply(const Player& player, Arrival arrival) const
{
    UserLoginTableSuccessPB reply;
    reply.set_tid(m_id);
    reply.set_gameid(m_room.gameId);
    reply.set_subgameid(m_room.subGameId);
    reply.set_ischangetable(arrival == Arrival::ChangeOfTable);
    player.send(CMD::ZJH_SUB_JOIN_BACK_CMD, reply);
}

void Table::refreshMoney(const Player& player) const
{
    UserChangeMoneyBroadPB state;
    state.set_uid(player.uid);
    state.set_money(player.money());
    state.set_level(player.vipLevel);
    state.set_valid(player.isVip());
    state.set_freemagic(player.freeProps);
    state.set_sviplevel(player.svipLevel);
    broadcast(quorvel::zjh::CMD::ZJH_SUB_MONEY_CHANGE_RES, state);
}

void Table::recordHand(Player& player, const HandOutcome& outcome)
{
    // Records come first, so listeners to handSettled already see this hand counted. A bot's hand
    // is recorded too, but does not ask for a save.
    addToRecords(player, outcome, clock().wallTime());
    m_server.handSettled.notify(player, room(), outcome);
    if (!player.isBot)
        m_server.accounts.saveSoon();
}

bool Table::take(Purse& from, Chips amount)
{
    return m_server.accounts.transfer(from, m_chips, amount);
}

void Table::pay(Purse& to, Chips amount)
{
    // The caller gets no result: a table that holds too little is only logged, with the amount
    // wanted and the amount held.
    if (!m_server.accounts.transfer(m_chips, to, amount))
        qCritical() << "Table" << m_id << "cannot pay" << amount << "out of" << chipsHeld();
}

Purse& Table::house() const
{
    return m_server.accounts.house();
}

} // namespace quorvel::server
