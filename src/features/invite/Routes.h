// Binds the routes of the invite-friends activity and its dialogs.
#pragma once

namespace quorvel {

struct Services;

void bindInviteRoutes(Services& services);

} // namespace quorvel
