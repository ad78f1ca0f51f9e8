#include "features/share/Routes.h"

#include "services/Services.h"

namespace quorvel {

void bindShareRoutes(Services& services)
{
    (void)services;
}

} // namespace quorvel
