// The short amounts of the three-card tables' Thai call and raise buttons and win labels.
#pragma once

#include "base/Types.h"

class QString;

namespace quorvel {

// The largest of K, M and B that the amount reaches, one decimal cut (not rounded) where the amount is not a whole
// number of them, and at most three whole digits. 0 reads as nothing.
QString getFen(Chips amount);
// The win label's digits: as getFen, with lower-case units and none above m.
QString getWin(Chips amount);

} // namespace quorvel
