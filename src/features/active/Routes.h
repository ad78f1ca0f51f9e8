// Binds the routes of the activities dialog and the top-up activity's rules.
#pragma once

namespace quorvel {

struct Services;

void bindActiveRoutes(Services& services);

} // namespace quorvel
