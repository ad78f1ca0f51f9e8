/*
 * Creates the onboarding, which the services then own, and binds the points notice to its route.
 */
#include "features/guide/Routes.h"

#include "features/guide/ExchangeGuide.h"
#include "features/guide/OnboardingChain.h"
#include "services/Services.h"

namespace quorvel {

void bindGuideRoutes(Services& services)
{
    services.guide = std::make_unique<OnboardingChain>(services);
    services.dialogs.bind<ExchangeGuide>(routes::ExchangeGuide, services);
}

} // namespace quorvel
