// Fetches pictures by address and keeps them as files: one download for each address, however many slots wait for it.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

#include <QCache>
#include <QImage>
#include <QSet>

#include <list>
#include <optional>
#include <variant>

namespace quorvel {

struct CoreServices;
struct HttpReply;

// Names one of an owner's display slots: a user id, a row index, "rank1234".
using LoadId = std::variant<qint64, QString>;

struct LoadedImage {
    QImage texture; // Null when the load failed.
    QString path;
    int status = 0; // The server's, when it refused.
    QString error;  // The code and the message of a transfer that did not complete.

    bool ok() const { return !texture.isNull(); }
};

class ImageLoader : private Lifetime {
public:
    // Not called when the load is dropped, or when what arrives is no picture or cannot be saved.
    using OnLoaded = std::function<void(const LoadedImage&)>;

    struct CacheType {
        QString path; // A directory, ending in a slash.
        std::function<void(const QString& path)> onCacheChanged;
    };

    static constexpr const char* CACHE_TYPE_NONE = "CACHE_TYPE_NONE"; // The type that every load uses.
    static constexpr qint64 maxBytes = 8 << 20;

    explicit ImageLoader(CoreServices& core);

    // Drops the pending load of the same owner and id. A cached picture is handed over before this returns, and so
    // is the failure of an address too short to be one.
    void loadAndCacheImage(Owner owner, const LoadId& id, const QString& url, OnLoaded onLoaded);
    // Under the next id, and dropping nothing.
    void loadImage(Owner owner, const QString& url, OnLoaded onLoaded);
    qint64 nextLoaderId() { return ++m_loadId; }
    bool isLoading(const QString& url) const { return m_loadingJobs.contains(url); }

    // These drop callbacks; the downloads go on and fill the cache.
    void cancelJobByLoaderId(Owner owner, const LoadId& id);
    void cancelJobsByOwner(Owner owner);
    void cancelJobByUrl(const QString& url);

    void registerCacheType(const QString& name, CacheType type);
    void clearCache();
    QString cachePathOf(const QString& url) const;

    const QString DEFAULT_TMP_DIR;

private:
    struct Waiter {
        Owner owner;
        LoadId id;
        QString url;
        OnLoaded onLoaded;
        bool due = false; // Its download has ended.
    };

    void addJob(Waiter waiter);
    void complete(const QString& url, const LoadId& firstId, const HttpReply& reply);
    std::optional<LoadedImage> save(const QString& path, const QByteArray& body, bool wanted);
    std::optional<LoadedImage> open(const QString& path);

    CoreServices& m_core;
    qint64 m_loadId = 0;
    QHash<QString, CacheType> m_cacheConfig;
    QSet<QString> m_loadingJobs;
    std::list<Waiter> m_waiters;
    // By file path; the cost is in bytes. A picture on show costs nothing more here, since the cache shares its pixels;
    // the rest are kept for a screen to come back to, such as the lobby's twenty ranked heads of 200 pixels, and are
    // otherwise decoded again from their files.
    QCache<QString, QImage> m_textures{4 << 20};
};

} // namespace quorvel
