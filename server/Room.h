// One stake level of one game: what the room lists show, and the terms of its tables.
#pragma once

#include "base/Types.h"

#include <QString>

namespace quorvel::server {

struct Room {
    int gameId = 0;
    int subGameId = 1;
    int level = 1;
    QString name;
    // The ante, or the small blind.
    Chips base = 0;
    // The balance with which a person may enter; a `limitMax` of 0 is no limit.
    Chips limitMin = 0;
    Chips limitMax = 0;
    Chips propFee = 100;

    bool admits(Chips money) const { return money >= limitMin && (limitMax == 0 || money <= limitMax); }
};

} // namespace quorvel::server
