/*
 * Gathers stream bytes in `m_partial` until a head, and then the whole packet that it announces,
 * is there. An unfinished packet stays in that buffer between reads, so a head or body may arrive
 * in any number of parts. A bad length is remembered in `m_failure`, which stops the loop on later
 * reads too.
 */
#include "wire/PacketParser.h"

#include <QDebug>
#include <QtEndian>

namespace quorvel {
namespace {

enum HeadField { Length, MainId, SubId, Content };

} // namespace

PacketParser::Result PacketParser::read(QByteArrayView bytes)
{
    std::vector<Packet> packets;
    while (m_failure.isEmpty() && fillTo(Packet::headSize, bytes)) {
        if (headField(Length) < Packet::headSize) {
            m_failure = "PKG HEAD VERIFY ERROR, " + QString::fromLatin1(m_partial.toHex(' ').toUpper());
            qInfo().noquote() << m_failure;
            break;
        }
        // The head stays in the buffer, so the full length is the target: for a length of 20, this
        // step takes 4 more bytes.
        if (!fillTo(headField(Length), bytes))
            break;
        packets.emplace_back(Command{headField(MainId), headField(SubId)}, m_partial.sliced(Packet::headSize),
                             ContentType(headField(Content)));
        m_partial.resize(0);
    }
    // A failed read hands out no packets, not even those completed earlier in the same call.
    return m_failure.isEmpty() ? Result{std::move(packets)} : Result{.failure = m_failure};
}

void PacketParser::reset()
{
    *this = {};
}

bool PacketParser::fillTo(qsizetype size, QByteArrayView& bytes)
{
    // The difference is negative when a body was left half read and the loop asks for the head
    // again; the lower bound then takes nothing.
    const qsizetype taken = std::clamp<qsizetype>(size - m_partial.size(), 0, bytes.size());
    m_partial.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    return m_partial.size() >= size;
}

quint16 PacketParser::headField(qsizetype index) const
{
    return qFromLittleEndian<quint16>(m_partial.constData() + index * sizeof(quint16));
}

} // namespace quorvel
