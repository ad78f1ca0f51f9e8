// Binds the routes of the share cards and of the table's share prompt.
#pragma once

namespace quorvel {

struct Services;

void bindShareRoutes(Services& services);

} // namespace quorvel
