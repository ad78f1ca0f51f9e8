// The reward of the tutorial table: paid once to each account, which the sign-in reply tells.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

#include <vector>

namespace quorvel::server {

class Player;
class Server;

class Tutorial : public Lifetime {
public:
    explicit Tutorial(Server& server);

    static constexpr Chips reward = 5'000;

    // One reward paid, oldest first.
    struct Entry {
        Uid uid;
        Chips amount;
    };

    // Once the table has been played to its end and its reward paid.
    static bool isPaid(const Player& player);
    const std::vector<Entry>& ledger() const { return m_ledger; }

private:
    Server& m_server;
    std::vector<Entry> m_ledger;
};

} // namespace quorvel::server
