/*
 * Cuts each packet into pieces, joins their bytes and hands them to the client's line in one
 * write.
 */
#include "server/Connection.h"

#include "wire/Pieces.h"

namespace quorvel::server {
namespace {

constexpr qsizetype chunkSize = 8 * 1024;

} // namespace

void Connection::send(const Packet& packet)
{
    // Rewrites a copy before the cut, since the new body may need a different number of pieces.
    if (m_rewriting && *m_rewriting) {
        Packet rewritten = packet;
        (*m_rewriting)(rewritten);
        QByteArray bytes;
        for (const Packet& piece : splitIntoPieces(rewritten, chunkSize))
            bytes += piece.writeEnd().value_or(QByteArray());
        return sendRaw(bytes);
    }
    QByteArray bytes;
    for (const Packet& piece : splitIntoPieces(packet, chunkSize))
        bytes += piece.writeEnd().value_or(QByteArray());
    sendRaw(bytes);
}

void Connection::sendRaw(const QByteArray& bytes)
{
    // Bytes dropped here are not counted as sent.
    if (!m_open || m_silent)
        return;
    m_traffic.sent += bytes.size();
    m_line.write(bytes);
}

} // namespace quorvel::server
