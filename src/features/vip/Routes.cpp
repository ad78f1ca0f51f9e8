#include "features/vip/Routes.h"

#include "services/Services.h"

namespace quorvel {

void bindVipRoutes(Services& services)
{
    (void)services;
}

} // namespace quorvel
