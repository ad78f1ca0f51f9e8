#include "ui/ImageLoader.h"

#include "base/Utf8.h"
#include "core/CoreServices.h"
#include "platform/Files.h"
#include "ui/PictureFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

constexpr int shortestUrl = 8;

QString textOf(const LoadId& id)
{
    return std::visit([](const auto& value) { return asText(value); }, id);
}

LoadedImage failure(HttpError error, const QString& message)
{
    return {.error = fill("%d %s", int(error), message)};
}

// Without opening it, which a pipe in the file's place would wait on for ever, and without following a link.
void touch(const QString& path)
{
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

} // namespace

ImageLoader::ImageLoader(CoreServices& core)
    : DEFAULT_TMP_DIR(core.device.deployment.writablePath("cache/tmpimg/")), m_core(core)
{
    registerCacheType(CACHE_TYPE_NONE, {.path = DEFAULT_TMP_DIR});
}

void ImageLoader::loadAndCacheImage(Owner owner, const LoadId& id, const QString& url, OnLoaded onLoaded)
{
    if (utf8Length(url) < shortestUrl) {
        if (onLoaded && owner.alive())
            onLoaded({});
        return;
    }
    cancelJobByLoaderId(owner, id);
    addJob({owner, id, url, std::move(onLoaded)});
}

void ImageLoader::loadImage(Owner owner, const QString& url, OnLoaded onLoaded)
{
    const qint64 id = nextLoaderId();
    m_core.log.dfm("loadImage(%s, %s)", id, url);
    addJob({owner, id, url, std::move(onLoaded)});
}

void ImageLoader::cancelJobByLoaderId(Owner owner, const LoadId& id)
{
    m_waiters.remove_if([&](const Waiter& waiter) { return waiter.owner == owner && waiter.id == id; });
}

void ImageLoader::cancelJobsByOwner(Owner owner)
{
    m_waiters.remove_if([&](const Waiter& waiter) { return waiter.owner == owner; });
}

void ImageLoader::cancelJobByUrl(const QString& url)
{
    m_waiters.remove_if([&](const Waiter& waiter) { return waiter.url == url; });
}

void ImageLoader::registerCacheType(const QString& name, CacheType type)
{
    if (type.path.isEmpty())
        type.path = DEFAULT_TMP_DIR;
    else
        files::mkdirPrivate(m_core.device.deployment.home, type.path);
    m_cacheConfig.insert(name, std::move(type));
}

void ImageLoader::clearCache()
{
    for (const CacheType& type : std::as_const(m_cacheConfig))
        files::rmdir(m_core.device.deployment.home, type.path);
    m_textures.clear();
}

QString ImageLoader::cachePathOf(const QString& url) const
{
    return m_cacheConfig[CACHE_TYPE_NONE].path + files::md5(url);
}

void ImageLoader::addJob(Waiter waiter)
{
    const QString url = waiter.url;
    const LoadId id = waiter.id;
    const bool wanted = waiter.onLoaded && waiter.owner.alive();
    if (const QString path = cachePathOf(url); files::isFileExist(path)) {
        if (const auto image = open(path); image && wanted)
            waiter.onLoaded(*image);
        return;
    }
    if (wanted)
        m_waiters.push_back(std::move(waiter));
    if (m_loadingJobs.contains(url))
        return;
    m_loadingJobs.insert(url);
    m_core.device.http.send(owner(), {.url = url, .maxBytes = maxBytes},
                            [this, url, id](const HttpReply& reply) { complete(url, id, reply); });
}

void ImageLoader::complete(const QString& url, const LoadId& firstId, const HttpReply& reply)
{
    m_loadingJobs.remove(url);
    m_waiters.remove_if([](const Waiter& waiter) { return !waiter.owner.alive(); });
    bool wanted = false;
    for (Waiter& waiter : m_waiters)
        wanted |= waiter.due = waiter.url == url;

    // The player's own head is filed under the address in the player record, whichever address brought it.
    const UserInfo& user = m_core.userInfo;
    const bool ownHead = user.uid != 0 && firstId == LoadId(user.uid);
    const QString path = ownHead ? DEFAULT_TMP_DIR + files::md5(user.headIcon) : cachePathOf(url);
    const auto image = reply.ok()                       ? save(path, reply.body, wanted)
                       : reply.error != HttpError::None ? failure(reply.error, reply.errorMessage)
                                                        : LoadedImage{.status = reply.status};

    // One at a time, since a callback may drop another or ask for the same address again.
    for (auto next = m_waiters.end(); (next = std::ranges::find(m_waiters, true, &Waiter::due)) != m_waiters.end();) {
        const Waiter waiter = std::move(*next);
        m_waiters.erase(next);
        if (reply.ok())
            m_core.log.d("call callback -> " + textOf(waiter.id));
        if (image && waiter.owner.alive())
            waiter.onLoaded(*image);
    }
    if (const CacheType type = m_cacheConfig[CACHE_TYPE_NONE]; type.onCacheChanged && reply.ok())
        type.onCacheChanged(type.path);
}

std::optional<LoadedImage> ImageLoader::save(const QString& path, const QByteArray& body, bool wanted)
{
    m_core.log.dfm("loaded from network, save to file -> %s", path);
    // A damaged or missing picture is fetched again, so nothing here waits for the disk.
    if (!files::write(path, body, files::Lasting::Refetched)) {
        m_core.log.d("file not exists -> " + path);
        return std::nullopt;
    }
    return wanted ? open(path) : std::nullopt;
}

std::optional<LoadedImage> ImageLoader::open(const QString& path)
{
    touch(path);
    if (const QImage* texture = m_textures.object(path))
        return LoadedImage{*texture, path};

    const files::DecodedPicture decoded = files::decodePicture(path);
    if (decoded.image.isNull()) {
        files::remove(path);
        return decoded.tooLarge ? std::optional(failure(HttpError::TooLarge, "Too many pixels")) : std::nullopt;
    }
    m_textures.insert(path, new QImage(decoded.image), decoded.image.sizeInBytes());
    return LoadedImage{decoded.image, path};
}

} // namespace quorvel
