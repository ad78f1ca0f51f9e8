// Unpacks zip archives that came from outside: whole or not at all.
#pragma once

#include "base/Lifetime.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <future>
#include <list>
#include <optional>

namespace quorvel {

struct ZipLimits {
    qint64 entries = 20'000;
    qint64 bytes = 1 << 30; // Unpacked, all entries together.
    // The room left on the destination's disk; measured there when not given.
    std::optional<qint64> freeBytes;
    // When given, only files with one of these suffixes (lower case, without the dot) are written; the others are
    // skipped, and folders are made as the archive has them.
    std::optional<QStringList> kinds;
};

// Refuses an archive with an absolute path, "..", a backslash, a link, a bad checksum, or more than the limits allow.
// An archive that declares more than the limit or the free room is refused before anything is written.
// The files pass through a staging directory beside the destination, so a failure leaves the installed ones untouched.
// Both lie in the ground, the writable directory: a link met in either is removed, never followed, and what an
// installed link stood for is left alone.
bool unpackZip(const QString& ground, const QString& directory, const QString& archive, ZipLimits limits = {});

// The same off the game's thread, one archive at a time.
class Unzipper {
public:
    explicit Unzipper(QString ground) : m_ground(std::move(ground)) {}

    // Calls back once, on the game's thread, with whether it worked.
    void uncompressZip(Owner owner, const QString& directory, const QString& archive, std::function<void(bool)> done,
                       ZipLimits limits = {});

    int inFlight() const { return static_cast<int>(m_jobs.size()); }

private:
    const QString m_ground;
    QObject m_gameThread;
    std::list<std::shared_future<void>> m_jobs; // Destroyed first, which waits for them.
};

} // namespace quorvel
