// Binds the routes of the VIP and SVIP screens.
#pragma once

namespace quorvel {

struct Services;

void bindVipRoutes(Services& services);

} // namespace quorvel
