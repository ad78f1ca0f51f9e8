/*
 * Ties the friends dialog and the chat to their routes, so that showDialog can open them by route.
 */
#include "features/friend/Routes.h"

#include "features/friend/FriendTalkView.h"
#include "features/friend/FriendView.h"
#include "services/Services.h"

namespace quorvel {

void bindFriendRoutes(Services& services)
{
    services.dialogs.bind<FriendView>(routes::FriendView, services);
    services.dialogs.bind<FriendTalkView>(routes::FriendTalkView, services);
}

} // namespace quorvel
