// Binds the routes of the settings, the help, the questions and the feedback form, and draws the help's pages.
#pragma once

namespace quorvel {

struct Services;

void bindSettingsRoutes(Services& services);

} // namespace quorvel
