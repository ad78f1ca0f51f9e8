// Secrets that last across runs: in the keychain, or in owner-only enciphered files where no keychain answers.
#pragma once

#include "platform/Keychain.h"

#include <QHash>

namespace quorvel {

class Credentials {
public:
    // The keychain may be null.
    Credentials(std::unique_ptr<Keychain> keychain, QString directory, QByteArray fileKey);

    // Empty for a key that was never written.
    QByteArray value(const QString& key) const;
    void setValue(const QString& key, const QByteArray& secret);

private:
    QByteArray load(const QString& key) const;
    QString pathOf(const QString& key) const;

    std::unique_ptr<Keychain> m_keychain;
    QString m_directory;
    QByteArray m_fileKey;
    mutable QHash<QString, QByteArray> m_known;
};

} // namespace quorvel
