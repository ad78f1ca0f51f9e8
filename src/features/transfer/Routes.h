// Binds the route of the chip transfer.
#pragma once

namespace quorvel {

struct Services;

void bindTransferRoutes(Services& services);

} // namespace quorvel
