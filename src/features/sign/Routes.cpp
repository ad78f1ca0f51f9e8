#include "features/sign/Routes.h"

#include "features/sign/SignView.h"
#include "routes/Engagement.h"
#include "services/Services.h"

namespace quorvel {

void bindSignRoutes(Services& services)
{
    services.dialogs.bind<SignView>(routes::SignView, services);
}

} // namespace quorvel
