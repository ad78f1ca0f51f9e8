// Cuts a byte stream back into packets, however it was split on the way.
#pragma once

#include "wire/Packet.h"

#include <vector>

namespace quorvel {

class PacketParser {
public:
    struct Result {
        std::vector<Packet> packets;
        QString failure;

        bool ok() const { return failure.isEmpty(); }
    };

    // The packets that these bytes complete. After a length under 16 nothing in the stream can be trusted: that read
    // and every later one fails, until `reset`.
    Result read(QByteArrayView bytes);
    void reset();

private:
    bool fillTo(qsizetype size, QByteArrayView& bytes);
    quint16 headField(qsizetype index) const;

    QByteArray m_partial;
    QString m_failure;
};

} // namespace quorvel
