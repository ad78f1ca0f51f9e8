#include "features/friend/Routes.h"

#include "services/Services.h"

namespace quorvel {

// The friends dialog and the friend chat bind here as they come; until then their openers find nothing bound.
void bindFriendRoutes(Services&) {}

} // namespace quorvel
