/*
 * Ties four routes to their dialog classes and hands over the services that each dialog is built
 * with.
 */
#include "features/settings/Routes.h"

#include "features/settings/FeedBackView.h"
#include "features/settings/HelpPages.h"
#include "features/settings/HelpView.h"
#include "features/settings/SettingInfo.h"
#include "features/settings/WentiView.h"
#include "services/Services.h"

namespace quorvel {

void bindSettingsRoutes(Services& services)
{
    // HelpView asks the gallery for the pages' sizes while it is built, so they are defined before
    // its route is bound.
    defineHelpPages(services.stage);
    services.dialogs.bind<SettingInfo>(routes::SettingInfo, services);
    services.dialogs.bind<HelpView>(routes::HelpView, services);
    services.dialogs.bind<WentiView>(routes::WentiView, services);
    services.dialogs.bind<FeedBackView>(routes::FeedBackView, services);
}

} // namespace quorvel
