// The table messages that only open a dialog, show a toast or change the scene. Their handlers touch no table; each
// table registers those that it hears, owned by itself, and they end with it.
#pragma once

#include "base/Lifetime.h"

namespace quorvel {

struct Services;

void listenForKick(Services& services, Owner table);
void listenForJoinFailure(Services& services, Owner table);
void listenForFriendAnswer(Services& services, Owner table);

} // namespace quorvel
