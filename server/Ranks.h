// The leaderboards by pages: this week's winnings and the balance, over everybody (bots included) or over the
// player's friends and the player, with the rules and the ten prizes of the weekly ranking.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"

#include <array>

namespace rank_pb {
class uinfo;
}

namespace quorvel::server {

class Server;
struct Request;

// One row of a leaderboard, as the rank lists and the lobby's short lists send it.
void fillRankRow(rank_pb::uinfo& row, const Player& player, Chips amount, const QString& place);

class Ranks : public Lifetime {
public:
    static constexpr int pageSize = 10;
    // Places beyond this one are "500+".
    static constexpr int rankedPlaces = 500;
    static constexpr std::array<qint64, 10> prizes{5'000'000, 3'000'000, 2'000'000, 1'000'000, 800'000,
                                                   600'000,   500'000,   400'000,   300'000,   200'000};

    explicit Ranks(Server& server);

    // Seconds until the weekly ranking starts again, on Monday at midnight.
    static qint64 secondsLeftInWeek(const QDateTime& now);

private:
    enum class Board { Winnings, Wealth };
    void answer(const QString& action, Board board, bool friendsOnly);
    void answerConfig();

    Server& m_server;
};

} // namespace quorvel::server
