/*
 * Lays out one packet as bytes and reads the contents of a received one. The write methods append
 * to a single body and return the builder, so calls can be chained; `writeEnd` then checks the
 * result and puts the head in front, without changing the builder. The read methods look at the
 * same body, check each number found there before using it, and give nothing when it does not fit.
 */
#include "wire/Packet.h"

#include "wire/Commands.h"
#include "wire/Query.h"
#include "wire/packet.pb.h"

#include <QDataStream>
#include <QtEndian>

namespace quorvel {

static_assert(PacketBuilder::headSize == CMD::HEADSIZE);

PacketBuilder::PacketBuilder(Command cmd, QByteArray body, ContentType dataType)
    : m_cmd(cmd), m_dataType(dataType), m_body(std::move(body))
{}

PacketBuilder::PacketBuilder(Command cmd, const WireMessage& message) : PacketBuilder(cmd)
{
    writePHP(message);
}

PacketBuilder PacketBuilder::bare(Command cmd, const Query& query)
{
    return PacketBuilder(cmd, query.text());
}

PacketBuilder PacketBuilder::enveloped(Command cmd, const Query& query)
{
    packet_pb::ClientPhpReq envelope;
    envelope.set_data(query.text().toStdString());
    return {cmd, envelope};
}

PacketBuilder& PacketBuilder::writePb(const QByteArray& bytes)
{
    m_body += bytes;
    return *this;
}

PacketBuilder& PacketBuilder::writePHP(const WireMessage& message)
{
    // One incomplete message marks the builder for good: later writes cannot undo it, and
    // `writeEnd` gives nothing. The check has to stand here because `serialized` also accepts
    // messages with required fields unset.
    m_complete = m_complete && message.IsInitialized();
    return writePb(serialized(message));
}

PacketBuilder& PacketBuilder::writeUTF8String(const QString& text)
{
    return writePb(text.toUtf8());
}

std::optional<QByteArray> PacketBuilder::writeEnd() const
{
    if (!m_complete || m_body.size() > maxBodySize)
        return {};
    QByteArray head;
    QDataStream out(&head, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The length counts the head too, so a body of 5 bytes is announced as 21. The limit of 65519
    // on the body keeps the sum within 16 bits. Four 16-bit and two 32-bit numbers make up the 16
    // bytes.
    out << quint16(headSize + m_body.size()) << m_cmd.main << m_cmd.sub << quint16(m_dataType) << msgVer << extCmd;
    return head + m_body;
}

std::optional<Piece> PacketBuilder::readPHPSubData() const
{
    if (m_body.size() < pieceHeadSize)
        return {};
    const auto count = qFromLittleEndian<qint32>(m_body.constData());
    const auto index = qFromLittleEndian<qint32>(m_body.constData() + sizeof(count));
    // This also refuses a count of zero or less, since no index from 0 up lies below it.
    if (index < 0 || index >= count)
        return {};
    return Piece{count, index, m_body.sliced(pieceHeadSize)};
}

std::optional<QByteArray> PacketBuilder::readSized() const
{
    constexpr qsizetype lengthSize = sizeof(qint32);
    if (m_body.size() < lengthSize)
        return {};
    const auto length = qFromLittleEndian<qint32>(m_body.constData());
    // Subtracting on the body's side avoids an overflow near the largest length. In a body of 12
    // bytes, 8 is the longest length accepted; bytes behind the announced ones are ignored.
    if (length < 0 || length > m_body.size() - lengthSize)
        return {};
    return m_body.sliced(lengthSize, length);
}

} // namespace quorvel
