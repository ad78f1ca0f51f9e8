// The table messages that only open a dialog, show a toast or change the scene. Their handlers touch no table, and so
// stay after it has gone, until another screen registers the same command.
#pragma once

namespace quorvel {

struct Services;

void listenForStopService(Services& services);
void listenForKick(Services& services);
void listenForJoinFailure(Services& services);
void listenForVipInfo(Services& services);
void listenForFriendAnswer(Services& services);

} // namespace quorvel
