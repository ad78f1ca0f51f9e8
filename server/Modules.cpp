// Everything that the server offers, one module to a line.
#include "server/Server.h"

#include "server/Profile.h"
#include "server/SignIn.h"
#include "server/StartUp.h"
#include "server/dzpk/Dealer.h"
#include "server/zjh/Dealer.h"

#include "server/hundreds/Game.h"
#include "server/lobby/Lobby.h"

namespace quorvel::server {

void Server::installModules()
{
    install<StartUp>();
    install<SignIn>();
    install<Profile>();
    install<zjh::Game>();
    install<dzpk::Game>();

    install<hundreds::Game>();
    install<Lobby>();
}

} // namespace quorvel::server
