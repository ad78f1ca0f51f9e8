#include "server/Server.h"

#include "server/Portrait.h"

namespace quorvel::server {

Server::Server(Clock& clock, const Options& options)
    : clock(clock), options(options), random(options.seed), decks(options.seed + 1),
      accounts(clock, options.accountsFile, web.cdn() + "face/", options.seed + 2), rooms(*this)
{
    web.onFolder("face/", drawPortrait);
    installModules();
}

Server::~Server()
{
    // Tables may lean on their game's module, and a module on those installed before it.
    rooms.closeAll();
    while (!m_modules.empty())
        m_modules.pop_back();
}

Chips Server::chipsAstray()
{
    Chips sum = accounts.house().money();
    for (const Player* player : accounts.everybody())
        sum += player->money();
    for (const auto& table : rooms.tables())
        sum += table->chipsHeld();
    return sum;
}

} // namespace quorvel::server
