// The two shows that can close a settlement. Each dims the table, plays, and removes itself before `ended`.
#pragma once

#include "games/hundreds/Records.h"
#include "stage/Node.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

void showJackPot(UiServices& services, const Node& host, const Winner& winner, const Callback& ended);
void showBigWinPlayer(UiServices& services, const Node& host, const Winner& winner, const Callback& ended);

} // namespace quorvel::hundreds
