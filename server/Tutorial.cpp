/*
 * Pays a fixed reward on the first "user.newguide" claim and adds to the sign-in reply whether it
 * has been paid. Both go by one mark in the player's extras.
 */
#include "server/Tutorial.h"

#include "server/Request.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "wire/common_php.pb.h"

namespace quorvel::server {
namespace {

constexpr const char* paidKey = "tutorialPaid";

} // namespace

bool Tutorial::isPaid(const Player& player)
{
    // A player without the mark reads as unpaid.
    return player.extras[paidKey].toBool();
}

Tutorial::Tutorial(Server& server) : m_server(server)
{
    server.module<SignIn>().replying.listen(
        this, [](Player& player, QJsonObject& data) { data["newguide"] = isPaid(player) ? 1 : 0; });
    // Asked for in the bare form only; a second claim is answered with nothing granted.
    server.hall.onAction("user.newguide", [this](const Request& request) {
        if (request.enveloped)
            return request.fail();
        Player& player = request.player;
        common_php_pb::Newguide reply;
        if (!isPaid(player)) {
            // The mark is set together with the grant, so a repeated claim takes the other branch
            // and gets 0.
            player.extras[paidKey] = true;
            m_server.accounts.grant(player, reward);
            m_server.accounts.saveSoon();
            m_ledger.push_back({player.uid, reward});
            reply.set_gold(reward);
        } else {
            reply.set_gold(0);
        }
        request.reply(reply);
    });
}

} // namespace quorvel::server
