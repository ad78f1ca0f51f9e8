// One packet of the hall socket, going out or coming in: a command and a body. docs/protocol.md has the layout.
#pragma once

#include "base/Json.h"
#include "wire/Command.h"
#include "wire/Message.h"

namespace quorvel {

class Query;

// A received packet may carry any other value, and is then an ordinary one.
enum class ContentType : quint16 { Joined = 0, Failure = 1, Ordinary = 2, Piece = 3 };

// One share of a message that was too long for a packet.
struct Piece {
    qint32 count = 0;
    qint32 index = 0;
    QByteArray chunk;
};

class PacketBuilder {
public:
    static constexpr qsizetype headSize = 16;
    static constexpr qsizetype maxBodySize = 0xffff - headSize;
    static constexpr qsizetype pieceHeadSize = 8;
    static constexpr quint32 msgVer = 1;
    static constexpr quint32 extCmd = 1;

    explicit PacketBuilder(Command cmd, QByteArray body = {}, ContentType dataType = ContentType::Ordinary);
    PacketBuilder(Command cmd, const WireMessage& message);

    // The two forms in which a web-API action travels.
    static PacketBuilder bare(Command cmd, const Query& query);
    static PacketBuilder enveloped(Command cmd, const Query& query);

    Command cmd() const { return m_cmd; }
    ContentType dataType() const { return m_dataType; }
    bool isFailure() const { return m_dataType == ContentType::Failure; }

    PacketBuilder& writePb(const QByteArray& bytes);
    PacketBuilder& writePHP(const WireMessage& message);
    PacketBuilder& writeUTF8String(const QString& text);
    // Head and body as they go out. Nothing when the body is too long or its message lacks a required field.
    std::optional<QByteArray> writeEnd() const;

    const QByteArray& readPb() const { return m_body; }
    QString readPHPData() const { return QString::fromUtf8(m_body); }
    // Nothing unless 0 <= index < count.
    std::optional<Piece> readPHPSubData() const;
    // The bytes behind a leading signed 32-bit length; nothing when that is negative or runs past the body.
    std::optional<QByteArray> readSized() const;
    // Also of a failure reply, whose body is JSON too.
    std::optional<Json> readJson() const { return Json::parse(m_body); }

    // Nothing for a failure reply or a malformed body.
    template <class Message>
    std::optional<Message> read() const
    {
        return isFailure() ? std::nullopt : parseMessage<Message>(m_body);
    }

private:
    Command m_cmd;
    ContentType m_dataType;
    QByteArray m_body;
    bool m_complete = true;
};

// What those who only read or pass one on call it.
using Packet = PacketBuilder;

} // namespace quorvel
