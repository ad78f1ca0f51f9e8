// Writing to the server as a peer would, for a test that repeats what the client already sent or sends what no
// screen may.
#pragma once

#include "net/SocketBase.h"

namespace quorvel {

struct TestSends {
    static RawSend right() { return TableAdapter::sendRight(); }
};

inline RawSend rawSend()
{
    return TestSends::right();
}

} // namespace quorvel
