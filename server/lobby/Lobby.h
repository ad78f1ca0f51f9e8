// What the lobby asks of the service: its counts and checks, the ranks, the room lists, the loudspeaker and the
// welcome gift. The daily features answer in their own module.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"

#include <deque>

namespace quorvel::server {

class Server;
struct Request;

class Lobby : public Lifetime {
public:
    explicit Lobby(Server& server);

    static constexpr int longestLine = 200;

    struct HornLine {
        QString content;
        Uid uid = 0;
        // The house's own lines have a Thai form for the Thailand district.
        QString inThai = {};
    };
    const std::deque<HornLine>& hornHistory() const { return m_horns; }

    // From now on, a big win of a bot now and then, while somebody is there to read of it. Tests do without.
    void announceNowAndThen();

private:
    void answerCounts();
    void answerRanks();
    void answerRoomLists();
    void answerLoudspeaker();
    void answerGift();
    void broadcastHorn(const Request& request);
    int playersAt(int gameId, int subGameId, int level) const;

    Server& m_server;
    std::deque<HornLine> m_horns;
};

} // namespace quorvel::server
