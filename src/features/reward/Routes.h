// Binds the route of the shared reward popup.
#pragma once

namespace quorvel {

struct Services;

void bindRewardRoutes(Services& services);

} // namespace quorvel
