// The points that a newcomer's gift brought, and where to spend them.
#pragma once

#include "routes/Guide.h"

namespace quorvel {

struct Services;

// Queues the guide's note of `note` and then the exchange as the next dialogs of the chain; each leaves the queue
// however it closes, and one that did not open holds up nothing.
void queueExchangeGuide(Services& services, ExchangeGuideData note);

} // namespace quorvel
