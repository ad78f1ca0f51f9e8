/*
 * Answers two hall actions about the asking player: the balance with the score, and the text
 * configuration, whose currency label follows the district that Profiles::regionOf gives. The
 * handlers only read the player and keep no state.
 */
#include "server/Profile.h"

#include "server/Friends.h"
#include "server/Profiles.h"
#include "server/Server.h"

namespace quorvel::server {
namespace {

constexpr int thailand = 4;

QJsonObject textConfiguration(const Player& player)
{
    // The label that prices are read with, in the player's own language.
    const QString currency = Profiles::regionOf(player) == thailand ? QString::fromUtf8("บาท") : "THB";
    // The words in braces are sent as they stand; nothing here fills them in.
    const QJsonObject bigHand{{"horn", "{nick} won {money} chips with {cardtype_val}!"}};
    return {{"currency", currency}, {"winhorn", QJsonObject{{"1", bigHand}, {"2", bigHand}, {"3", bigHand}}}};
}

} // namespace

Profile::Profile(Server& server)
{
    Hall& hall = server.hall;
    hall.onAction("user.getMoney", [](const Request& request) {
        request.reply(QJsonObject{{"gold", request.player.money()}, {"score", request.player.score}});
    });
    hall.onAction("login.cfg", [](const Request& request) { request.reply(textConfiguration(request.player)); });
}

} // namespace quorvel::server
