// Binds every module path to its class: the one place that knows all the screens.
#pragma once

namespace quorvel {

struct Services;

void bindRoutes(Services& services);

} // namespace quorvel
