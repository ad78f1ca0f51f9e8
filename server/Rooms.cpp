/*
 * Brings players to tables and moves them between tables. Entry by game runs through choose,
 * clearToEnter and tableIn, which reuses a table or has the room's factory make one; entry by
 * table number needs no choice. clearToEnter has to come before join, because it takes the player
 * off their present table. Tables are matched to rooms by address, so the entries of m_rooms must
 * stay where they are.
 */
#include "server/Rooms.h"

#include "server/Server.h"
#include "wire/Commands.h"
#include "wire/Common.pb.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel::server {

using namespace PrivateConfig_pb;

namespace {

// Quick seating leaves the player this many times the entry minimum, if any room allows that.
constexpr Chips comfort = 4;

} // namespace

Rooms::Rooms(Server& server) : m_server(server)
{
    Hall& hall = server.hall;
    hall.onCommand(CMD::CLIENT_COMM_USER_LOGIN_ROOM, [this](Player& player, const Packet& packet) {
        // A packet that cannot be read gets no answer, here and in the two handlers below.
        if (const auto request = packet.read<Common_pb::CommLoginRoom>())
            enter(player, request->gameid(), request->subgameid(), request->level());
    });
    hall.onCommand(CMD::SERVER_QUICKENTERROOM, [this](Player& player, const Packet& packet) {
        // With no level named, the player's chips decide the room.
        if (const auto request = packet.read<Common_pb::QuickEnterRoom>())
            enter(player, request->gameid(), request->subgameid(), {});
    });
    hall.onCommand(CMD::SERVER_ENTERROOM, [this](Player& player, const Packet& packet) {
        if (const auto request = packet.read<JoinFirend>())
            enterTable(player, request->tid());
    });
    hall.onCommand(CMD::CLIENT_LOGOUT_GAME, [](Player& player, const Packet& packet) {
        // Somebody whose place was given up while they were away must still get back to the lobby.
        if (player.table)
            player.table->handle(player, packet);
        else
            player.send(CMD::ZJH_SUB_EXIT_BACK_CMD);
    });
    hall.dropped.listen(this, [](Player& player) {
        if (player.table)
            player.table->drop(player);
    });
}

void Rooms::turnAway(const Player& player, int code)
{
    LoginError error;
    error.set_errcode(code);
    player.send(CMD::SERVER_ENTERROOM_FAILED, error);
}

Rooms::~Rooms()
{
    // Gives tables that are still open their close before they are destroyed; after an earlier
    // closeAll there is nothing left to do.
    closeAll();
}

void Rooms::add(const Room& room, Factory factory)
{
    // A replacement is assigned into the old entry, and a deque that grows at its end leaves its
    // elements in place. Pointers to rooms therefore stay valid either way.
    const auto same = std::ranges::find_if(m_rooms, [&](const Entry& entry) {
        return entry.room.gameId == room.gameId && entry.room.subGameId == room.subGameId &&
               entry.room.level == room.level;
    });
    (same == m_rooms.end() ? m_rooms.emplace_back() : *same) = {room, std::move(factory)};
}

std::vector<const Room*> Rooms::list(int gameId, int subGameId) const
{
    std::vector<const Room*> rooms;
    for (const Entry& entry : m_rooms) {
        if (entry.room.gameId == gameId && entry.room.subGameId == subGameId)
            rooms.push_back(&entry.room);
    }
    return rooms;
}

void Rooms::enter(Player& player, int gameId, int subGameId, std::optional<int> level)
{
    const Room* room = choose(player, gameId, subGameId, level);
    if (!room)
        turnAway(player, ROOM_NOT_EXIST);
    else if (clearToEnter(player, *room, Arrival::Entry))
        tableIn(*room, nullptr).join(player, Arrival::Entry);
}

void Rooms::enterTable(Player& player, int tableId)
{
    const auto found = std::ranges::find(m_tables, tableId, &Table::id);
    Table* table = found == m_tables.end() ? nullptr : found->get();
    // The player's own table is tried before the test for room, or somebody seated at a full table
    // could not get back to it.
    if (!table)
        turnAway(player, ROOM_NOT_EXIST);
    else if (table == player.table)
        table->rejoin(player);
    else if (!table->hasRoom())
        turnAway(player, ROOM_IS_FULL);
    else if (clearToEnter(player, table->room(), Arrival::Entry))
        table->join(player, Arrival::Entry);
}

void Rooms::changeTable(Player& player)
{
    // The player must be at a table. It is noted before clearToEnter takes the player off it, and
    // then passed on so that the search does not lead straight back.
    const Table* present = player.table;
    if (clearToEnter(player, present->room(), Arrival::ChangeOfTable))
        tableIn(present->room(), present).join(player, Arrival::ChangeOfTable);
}

void Rooms::closeEmptyTablesSoon()
{
    // hasPeople is asked when the clock calls and not now, so a table that somebody has joined in
    // the meantime stays open.
    m_server.clock.after(this, 0ms, [this] {
        for (auto& table : m_tables) {
            if (!table->hasPeople()) {
                table->close();
                table.reset();
            }
        }
        // The loop leaves null pointers behind and they are erased together here, so the vector
        // does not shift while it is being walked.
        std::erase(m_tables, nullptr);
    });
}

void Rooms::closeAll()
{
    // The list is emptied before the first close, so whatever a close sets off finds no tables
    // here. The tables themselves live until the loop ends.
    for (const auto& table : std::exchange(m_tables, {}))
        table->close();
}

const Room* Rooms::choose(const Player& player, int gameId, int subGameId, std::optional<int> level) const
{
    const auto rooms = list(gameId, subGameId);
    // No level is looked up as -1, which finds nothing as long as no room has that level.
    if (const auto named = std::ranges::find(rooms, level.value_or(-1), &Room::level); named != rooms.end())
        return *named;
    // Only level 1 or no level goes on to a choice by chips; another level that the game lacks
    // gives no room.
    if (rooms.empty() || level.value_or(1) != 1)
        return nullptr;

    // Rooms come from the lowest stakes up and the last that passes wins. The first that admits
    // the player is taken in any case, a later one only at four times its minimum. With minimums
    // of 1,000, 2,000 and 5,000, no maximums and 10,000 chips, the second passes at 8,000 and the
    // third fails at 20,000.
    const Room* best = nullptr;
    for (const Room* room : rooms) {
        if (room->admits(player.money()) && (!best || player.money() >= room->limitMin * comfort))
            best = room;
    }
    // When no room admits the player the lowest is returned, so that clearToEnter can answer with
    // the limit they miss.
    return best ? best : rooms.front();
}

// Checks the player's chips and takes them off their present table; on false they have had their answer.
bool Rooms::clearToEnter(Player& player, const Room& room, Arrival arrival)
{
    // A change of table stays in the room that has admitted the player, whose chips may now lie on the table.
    if (arrival == Arrival::Entry && !room.admits(player.money())) {
        // admits has failed already, so a player who is not poor must be over limitMax.
        const bool poor = player.money() < room.limitMin;
        player.refuse(room.gameId, poor ? LOGIN_USER_LESS_MONEY : LOGIN_USER_MUCH_MONEY,
                      {poor ? room.limitMin : room.limitMax});
        return false;
    }
    Table* present = player.table;
    const auto refusal = present ? present->leave(player) : std::nullopt;
    // A table that will not let the player go gets them back on an entry; on a change of table
    // they are told the reason instead.
    if (refusal && arrival == Arrival::Entry)
        present->rejoin(player);
    else if (refusal)
        player.refuse(room.gameId, refusal->code, refusal->values);
    return !refusal;
}

Table& Rooms::tableIn(const Room& room, const Table* other)
{
    // Tables without people are passed over, since they may be about to close.
    for (const auto& table : m_tables) {
        if (&table->room() == &room && table.get() != other && table->hasPeople() && table->hasRoom())
            return *table;
    }
    // The room must be the one inside m_rooms and not a copy, because the entry is found by
    // address and used without a check. Table numbers start at 1001 and are not used again.
    const auto entry = std::ranges::find(m_rooms, &room, [](const Entry& each) { return &each.room; });
    return *m_tables.emplace_back(entry->factory({m_server, room, ++m_lastTableId}));
}

} // namespace quorvel::server
