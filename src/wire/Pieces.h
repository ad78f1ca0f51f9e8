// Messages too long for one packet: cutting them into pieces, and joining those again.
#pragma once

#include "wire/Packet.h"

#include <map>
#include <vector>

namespace quorvel {

inline constexpr qsizetype maxChunkSize = Packet::maxBodySize - Packet::pieceHeadSize;

// The packet itself when its body is no longer than one chunk.
std::vector<Packet> splitIntoPieces(const Packet& packet, qsizetype chunkSize = maxChunkSize);

class PieceJoiner {
public:
    static constexpr qsizetype maxPendingBytes = 8 << 20;
    static constexpr size_t maxPendingJoins = 64;

    // Takes every packet of the stream in turn and gives what is to be delivered: an ordinary packet as it is, a
    // joined message after its last piece, when each of its pieces came in order. An ordinary packet drops every
    // unfinished join; a piece out of place drops its own.
    std::optional<Packet> take(Packet packet);
    void reset();

private:
    struct Join {
        QByteArray bytes;
        qint32 count = 0;
        qint32 pieces = 0;
    };

    Join remove(Command cmd);

    std::map<Command, Join> m_subPackets;
    qsizetype m_pendingBytes = 0;
};

} // namespace quorvel
