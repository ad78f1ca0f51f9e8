// Binds the dialogs that the tables share.
#pragma once

namespace quorvel {

struct Services;

void bindTableRoutes(Services& services);

} // namespace quorvel
