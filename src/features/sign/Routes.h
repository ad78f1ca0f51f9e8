// Binds the routes of the seven-day sign-in, the monthly calendar and the SVIP daily award.
#pragma once

namespace quorvel {

struct Services;

void bindSignRoutes(Services& services);

} // namespace quorvel
