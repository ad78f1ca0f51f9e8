// Between protocol-buffers messages and Qt's values.
#pragma once

#include <QByteArray>
#include <QString>

#include <google/protobuf/message_lite.h>

#include <concepts>
#include <optional>
#include <string>

namespace quorvel {

using WireMessage = google::protobuf::MessageLite;

// Lenient: unknown fields are skipped and missing ones read as 0 or empty. Nothing when the bytes are malformed.
template <std::derived_from<WireMessage> Message>
std::optional<Message> parseMessage(const QByteArray& bytes)
{
    std::optional<Message> message(std::in_place);
    if (!message->ParsePartialFromArray(bytes.constData(), int(bytes.size())))
        message.reset();
    return message;
}

inline QByteArray serialized(const WireMessage& message)
{
    return QByteArray::fromStdString(message.SerializePartialAsString());
}

// Text fields hold UTF-8.
inline QString fromWire(const std::string& field)
{
    return QString::fromStdString(field);
}

inline std::string toWire(const QString& text)
{
    return text.toStdString();
}

} // namespace quorvel
