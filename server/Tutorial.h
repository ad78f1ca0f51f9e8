// The reward of the tutorial table: paid once to each account, which the sign-in reply tells.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

namespace quorvel::server {

class Player;
class Server;

class Tutorial : public Lifetime {
public:
    explicit Tutorial(Server& server);

    static constexpr Chips reward = 5'000;

    // Once the table has been played to its end and its reward paid.
    static bool isPaid(const Player& player);

private:
    Server& m_server;
};

} // namespace quorvel::server
