/*
 * Ties the mailbox and its reward popup to their route names, which must happen before either is
 * shown.
 */
#include "features/mail/Routes.h"

#include "features/mail/EmailView.h"
#include "features/mail/ToolRewardView.h"
#include "services/Services.h"

namespace quorvel {

void bindMailRoutes(Services& services)
{
    services.dialogs.bind<EmailView>(routes::EmailView, services);
    services.dialogs.bind<ToolRewardView>(routes::ToolReward, services);
}

} // namespace quorvel
