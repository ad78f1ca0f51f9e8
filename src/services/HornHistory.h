// The loudspeaker's recent messages, as the lobby and the tables' chat panels list them.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

struct CoreServices;

struct HornEntry {
    QString content;
    // Nothing for the system, and for a sender that is no whole number.
    std::optional<Uid> uid;
};

// In the reply's order. A request that fails is only logged.
void fetchHornHistory(CoreServices& core, Owner owner, std::function<void(const std::vector<HornEntry>&)> received);

} // namespace quorvel
