// Binds the routes of the task list, the newcomer tasks and the daily quiz.
#pragma once

namespace quorvel {

struct Services;

void bindTaskRoutes(Services& services);

} // namespace quorvel
