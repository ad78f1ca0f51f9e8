#include "features/rank/Routes.h"

#include "services/Services.h"

namespace quorvel {

void bindRankRoutes(Services& services)
{
    (void)services;
}

} // namespace quorvel
