// The platform's protected credential storage.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// Both calls give up after a moment: neither ever hangs.
class Keychain {
public:
    virtual ~Keychain() = default;

    // Empty for a key that was never written; nothing when no keychain answers.
    virtual std::optional<QByteArray> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QByteArray& secret) = 0;
    // Asks for the key now and answers the next read of it with that answer, so that the caller need not wait for
    // the keychain meanwhile. A keychain that answers at once does nothing here.
    virtual void readAhead(const QString&) {}
};

// Nothing is contacted before the first call. Installs with different names share no entry.
std::unique_ptr<Keychain> makeSystemKeychain(const QString& install);

} // namespace quorvel
