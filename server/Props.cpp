/*
 * Keeps the number of each prop in the player's extras, under the key that a small table gives for
 * it. Reads and changes start from propCount, so an account with no stored number begins at the
 * table's starting count, and a negative number reads as 0.
 */
#include "server/Props.h"

#include "server/Server.h"

namespace quorvel::server {
namespace {

constexpr int refused = 1;

struct Kind {
    int prop;
    // The account's key; horns came first, under a key of their own.
    const char* key;
    int starting;
};

constexpr std::array kinds{Kind{prop::horn, "horns", 5}, Kind{prop::renameCard, "renameCards", 1}};

const Kind* kindOf(int prop)
{
    const auto found = std::ranges::find(kinds, prop, &Kind::prop);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace

int propCount(const Player& player, int prop)
{
    const Kind* kind = kindOf(prop);
    return kind ? std::max(0, player.extras[kind->key].toInt(kind->starting)) : 0;
}

bool useProp(Player& player, int prop)
{
    const int count = propCount(player, prop);
    if (count <= 0)
        return false;
    // kindOf finds an entry here, since an unknown prop counts as 0 and has returned above.
    player.extras[kindOf(prop)->key] = count - 1;
    return true;
}

void addProps(Player& player, int prop, int count)
{
    // An unknown prop is ignored and a negative count adds nothing. Three horns for a new account
    // store 5 + 3 = 8.
    if (const Kind* kind = kindOf(prop))
        player.extras[kind->key] = propCount(player, prop) + std::max(0, count);
}

Props::Props(Server& server)
{
    server.hall.onAction("prop.getPropInfo", [](const Request& request) {
        const auto prop = request.query.integer("id");
        if (!prop || !kindOf(int(*prop)))
            return request.refuse(refused);
        const int count = propCount(request.player, int(*prop));
        request.reply(QJsonObject{{"info", QJsonObject{{"id", *prop}, {"num", count}}}});
    });
}

} // namespace quorvel::server
