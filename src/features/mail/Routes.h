// Binds the routes of the mailbox and its reward popup.
#pragma once

namespace quorvel {

struct Services;

void bindMailRoutes(Services& services);

} // namespace quorvel
