// The local stand-in for the service: a web API and a hall socket on free loopback ports, and the modules behind them.
#pragma once

#include "base/Signal.h"
#include "server/Accounts.h"
#include "server/Deck.h"
#include "server/Hall.h"
#include "server/Rooms.h"
#include "server/Statistics.h"
#include "server/WebApi.h"

#include <typeindex>

namespace quorvel::server {

struct Options {
    // None: the accounts end with the server.
    QString accountsFile;
    // Where uploaded head pictures are kept. None: in memory, until the server ends.
    QString pictureFolder;
    quint64 seed = 1;
    // The key that the store signs its payment reports with, which the shop checks. None: one of its own for the run.
    QByteArray storeKey;
};

class Server : public Lifetime {
public:
    explicit Server(Clock& clock, const Options& options = {});
    ~Server();

    // A module is any class made from a Server&, which registers its actions, commands or rooms and lives as long as
    // the server. Modules.cpp lists them.
    template <class Module>
    Module& install()
    {
        m_modules.emplace_back(typeid(Module), std::make_shared<Module>(*this));
        return module<Module>();
    }

    // The module must be installed.
    template <class Module>
    Module& module() const
    {
        const auto found = std::ranges::find(m_modules, std::type_index(typeid(Module)), &Installed::first);
        return *static_cast<Module*>(found->second.get());
    }

    // What the house, the players and the tables hold together: 0, unless chips have been lost.
    Chips chipsAstray();

    Clock& clock;
    const Options options;
    Random random;
    Decks decks;
    WebApi web;
    Accounts accounts;
    Hall hall;
    Rooms rooms;
    // Each settled hand of each player, person or bot, with the room it was played in.
    Signal<Player&, const Room&, const HandOutcome&> handSettled;

private:
    using Installed = std::pair<std::type_index, std::shared_ptr<void>>;

    void installModules();

    std::vector<Installed> m_modules;
};

} // namespace quorvel::server
