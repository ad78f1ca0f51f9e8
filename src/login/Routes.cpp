#include "login/Routes.h"

#include "login/NoLoginLayer.h"
#include "services/Services.h"

namespace quorvel {

void bindLoginRoutes(Services& services)
{
    services.dialogs.bind<NoLoginLayer>(routes::NoLoginLayer, services);
}

} // namespace quorvel
