// Secrets that last across runs: in the keychain, or in owner-only enciphered files where no keychain answers.
#pragma once

#include "platform/Keychain.h"

#include <QHash>

#include <functional>

namespace quorvel {

class Credentials {
public:
    // The keychain may be null. The key of the files is asked for at the first use.
    Credentials(std::unique_ptr<Keychain> keychain, QString directory, std::function<QByteArray()> fileKey);
    Credentials(std::unique_ptr<Keychain> keychain, QString directory, QByteArray fileKey);

    // The id that a guest signs in by and that the social stand-ins derive their tokens from.
    static constexpr auto deviceIdKey = "deviceId";

    // Empty for a key that was never written.
    QByteArray value(const QString& key) const;
    // The value holds for this run; false when it could not be stored for the next.
    bool setValue(const QString& key, const QByteArray& secret);

private:
    QByteArray load(const QString& key) const;
    QString pathOf(const QString& key) const;
    const QByteArray& fileKey() const;

    std::unique_ptr<Keychain> m_keychain;
    QString m_directory;
    std::function<QByteArray()> m_keyOfFiles;
    mutable std::optional<QByteArray> m_fileKey;
    mutable QHash<QString, QByteArray> m_known;
};

} // namespace quorvel
