// Makes the onboarding, and binds the routes of its screens.
#pragma once

namespace quorvel {

struct Services;

void bindGuideRoutes(Services& services);

} // namespace quorvel
