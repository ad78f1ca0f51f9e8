// The rooms that the games have opened, their tables, and every way to one of them.
#pragma once

#include "server/Table.h"

#include <deque>

namespace quorvel::server {

class Rooms : public Lifetime {
public:
    using Factory = std::function<std::unique_ptr<Table>(const TableSetup&)>;

    explicit Rooms(Server& server);
    ~Rooms();

    // Add a game's rooms from the lowest stakes up. A later room of the same game, variant and level replaces the terms
    // and the factory of an earlier one.
    void add(const Room& room, Factory factory);
    template <std::derived_from<Table> Dealer>
    void add(const Room& room)
    {
        add(room, [](const TableSetup& setup) { return std::make_unique<Dealer>(setup); });
    }

    std::vector<const Room*> list(int gameId, int subGameId) const;
    const std::vector<std::unique_ptr<Table>>& tables() const { return m_tables; }

    // A level that the game lacks, if it is 1, stands for the room that suits the player's chips.
    void enter(Player& player, int gameId, int subGameId, std::optional<int> level);
    void enterTable(Player& player, int tableId);
    // The answer on the table-join path when no table is entered: a code of LOGINERRORCODE.
    static void turnAway(const Player& player, int code);
    void changeTable(Player& player);

    // Not at once, since the table in question is the caller.
    void closeEmptyTablesSoon();
    void closeAll();

private:
    struct Entry {
        Room room;
        Factory factory;
    };

    const Room* choose(const Player& player, int gameId, int subGameId, std::optional<int> level) const;
    bool clearToEnter(Player& player, const Room& room, Arrival arrival);
    Table& tableIn(const Room& room, const Table* other);

    Server& m_server;
    std::deque<Entry> m_rooms;
    std::vector<std::unique_ptr<Table>> m_tables;
    int m_lastTableId = 1000;
};

} // namespace quorvel::server
