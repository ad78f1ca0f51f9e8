// The bytes that one end of a connection has written and read. When both ends agree, nothing is on its way.
#pragma once

#include <QtGlobal>

namespace quorvel {

struct Traffic {
    qint64 sent = 0;
    qint64 received = 0;

    bool mirrors(const Traffic& peer) const { return sent == peer.received && received == peer.sent; }
};

} // namespace quorvel
