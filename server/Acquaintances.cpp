/*
 * Keeps up to 20 uids in each player's extras, which are saved with the account; meet() writes
 * both players' lists and recentlyMet() reads one.
 */
#include "server/Acquaintances.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

constexpr qsizetype kept = 20;

void putFirst(Player& player, Uid met)
{
    QJsonArray recent = player.extras["recent"].toArray();
    for (qsizetype i = recent.size() - 1; i >= 0; --i) {
        if (recent[i].toInteger() == met)
            recent.removeAt(i);
    }
    // The old entry is gone by now, so a repeat moves up: meeting 7 turns 5, 7, 9 into 7, 5, 9.
    recent.prepend(met);
    while (recent.size() > kept)
        recent.removeLast();
    player.extras["recent"] = recent;
}

} // namespace

void meet(Player& one, Player& other)
{
    if (&one == &other)
        return;
    putFirst(one, other.uid);
    putFirst(other, one.uid);
}

std::vector<Uid> recentlyMet(const Player& player)
{
    std::vector<Uid> uids;
    for (const QJsonValue uid : player.extras["recent"].toArray())
        uids.push_back(uid.toInteger());
    return uids;
}

} // namespace quorvel::server
