// Everything that the server offers, one module to a line.
#include "server/Server.h"

#include "server/Backpack.h"
#include "server/Exchange.h"
#include "server/Feedback.h"
#include "server/Friends.h"
#include "server/Heads.h"
#include "server/Mail.h"
#include "server/Profile.h"
#include "server/Profiles.h"
#include "server/Props.h"
#include "server/Ranks.h"
#include "server/Shop.h"
#include "server/SignIn.h"
#include "server/StartUp.h"
#include "server/Svip.h"
#include "server/Transfer.h"
#include "server/Vip.h"
#include "server/dzpk/Dealer.h"
#include "server/engagement/Engagement.h"
#include "server/zjh/Dealer.h"

#include "server/hundreds/Game.h"
#include "server/lobby/Lobby.h"

namespace quorvel::server {

// Hands each module type to install in the order written, beginning with StartUp. A new module
// needs its header included above and a line of its own here; nothing in this function finds it
// otherwise.
void Server::installModules()
{
    install<StartUp>();
    install<SignIn>();
    install<Profile>();
    install<Props>();
    install<Shop>();
    install<Heads>();
    install<Profiles>();
    install<Friends>();
    install<Feedback>();
    install<Mail>();
    install<Ranks>();
    // zjh::Game, dzpk::Game and hundreds::Game are separate types that share a short name, so the
    // namespace has to stay in front.
    install<zjh::Game>();
    install<dzpk::Game>();

    install<hundreds::Game>();
    install<Lobby>();
    install<Vip>();
    install<Svip>();
    install<Transfers>();
    install<Exchange>();
    install<Backpack>();
    install<Engagement>();
}

} // namespace quorvel::server
