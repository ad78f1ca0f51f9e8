// Binds the routes of the profiles and of the head picture's picker.
#pragma once

namespace quorvel {

struct Services;

void bindProfileRoutes(Services& services);

} // namespace quorvel
