// Binds the tutorial table's scene.
#pragma once

namespace quorvel {

struct Services;

void bindTutorialRoutes(Services& services);

} // namespace quorvel
