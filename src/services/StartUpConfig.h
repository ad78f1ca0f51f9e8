// The "login.beforeLogin" request, which each of the three start-up scenes posts for its own share of the reply.
#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "base/Types.h"
#include "platform/Http.h"

namespace quorvel {

struct Services;

// Under maintenance the notice opens and neither callback runs. Otherwise the switches are taken over and `onData`
// gets the reply's `data`. A reply without one counts as a failure.
void requestStartUpConfig(Services& services, Owner owner, Form extraFields, std::function<void(const Json&)> onData,
                          Callback onFailure = {});

// From the `data` of a reply with code 204. Its confirm ends the application.
void showMaintenanceNotice(Services& services, const Json& data);

// The hall's address and the picture folders, as they are saved under "server". Nothing without a usable address.
std::optional<Json> serverRecordOf(const Json& data);

} // namespace quorvel
