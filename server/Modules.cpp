// Everything that the server offers, one module to a line.
#include "server/Server.h"

#include "server/Profile.h"
#include "server/SignIn.h"
#include "server/StartUp.h"

namespace quorvel::server {

void Server::installModules()
{
    install<StartUp>();
    install<SignIn>();
    install<Profile>();
}

} // namespace quorvel::server
