// Binds the Hundreds table and its dialogs to their routes.
#pragma once

namespace quorvel {

struct Services;

void bindHundredsRoutes(Services& services);

} // namespace quorvel
