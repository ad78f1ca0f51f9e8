// What a test reaches of the services beyond what a screen may: the connection and the hall processor themselves.
#pragma once

#include "services/Services.h"

namespace quorvel {

struct ServicesForTests {
    static HallProcesser& hall(Services& services) { return services.hall({}); }
    static SocketHelper& socket(Services& services) { return services.socket({}); }
};

inline HallProcesser& hallOf(Services& services)
{
    return ServicesForTests::hall(services);
}

inline SocketHelper& socketOf(Services& services)
{
    return ServicesForTests::socket(services);
}

} // namespace quorvel
