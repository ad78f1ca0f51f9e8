#include "server/Profile.h"

#include "server/Friends.h"
#include "server/Server.h"

namespace quorvel::server {
namespace {

QJsonObject textConfiguration()
{
    const QJsonObject bigHand{{"horn", "{nick} won {money} chips with {cardtype_val}!"}};
    return {{"currency", "THB"}, {"winhorn", QJsonObject{{"1", bigHand}, {"2", bigHand}, {"3", bigHand}}}};
}

} // namespace

Profile::Profile(Server& server)
{
    Hall& hall = server.hall;
    hall.onAction("user.getMoney", [](const Request& request) {
        request.reply(QJsonObject{{"gold", request.player.money()}, {"score", request.player.score}});
    });
    hall.onAction("login.cfg", [](const Request& request) { request.reply(textConfiguration()); });
}

} // namespace quorvel::server
