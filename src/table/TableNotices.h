// The table messages that only open a dialog, show a toast or change the scene. Their handlers touch no table, and
// outlive the table that registered them: one that comes after it has exited acts as it would at the table, until the
// next table that hears the same message registers its own.
#pragma once

namespace quorvel {

struct Services;

void listenForKick(Services& services);
void listenForJoinFailure(Services& services);
void listenForFriendAnswer(Services& services);

} // namespace quorvel
