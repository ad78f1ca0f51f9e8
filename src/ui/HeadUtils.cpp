/*
 * Loads pictures by URL and shows them either as a head cut to a stencil or directly in a given
 * Picture. Each load runs for an owner, and the functions that fill a given node first cancel that
 * node's earlier loads, so the latest request wins. When a load fails, a default picture takes its
 * place if one is named. A head loaded with upload set is also posted to the server, and
 * headUploaded fires once a usable reply has arrived.
 */
#include "ui/HeadUtils.h"

#include "core/CoreServices.h"
#include "stage/Stage.h"
#include "ui/Builders.h"
#include "ui/ShaderUtils.h"

namespace quorvel {
namespace {

constexpr const char* headName = "userIcon";

// A failed load with no default leaves the target showing what it had.
void show(const Picture& target, const LoadedImage& image, const QString& defaultPicture)
{
    if (image.ok())
        target.setImage(image.texture);
    else if (!defaultPicture.isEmpty())
        target.setPicture(defaultPicture);
}

} // namespace

HeadUtils::HeadUtils(CoreServices& core, Stage& stage) : loader(core), m_core(core), m_stage(stage) {}

void HeadUtils::GetUserIcon(const LoadId& id, const QString& url, const Node& target, double scale, Point position,
                            bool upload, int zOrder, const QString& defaultPicture)
{
    // Whatever its id: a seat's last player must not turn up late, over the next one.
    loader.cancelJobsByOwner(target);
    // Runs only when there is a head to show, so a failed load without a default keeps the old
    // one. Children are matched by name, which leaves the target's other children in place.
    const auto put = [=](const Node& head) {
        for (const Node& child : target.children()) {
            if (child.name() == headName)
                child.remove();
        }
        head.setName(headName);
        target.addChild(head, zOrder);
        head.setScale(scale);
        head.setPosition(position);
    };
    getCHeadIcon(target, id, url, defaultPicture, put, upload);
}

void HeadUtils::getCHeadIcon(Owner owner, const LoadId& id, const QString& url, const QString& defaultPicture,
                             std::function<void(const Node&)> onBuilt, bool upload)
{
    loader.loadAndCacheImage(owner, id, url, [=, this](const LoadedImage& image) {
        if (onBuilt && (image.ok() || !defaultPicture.isEmpty()))
            onBuilt(clip(m_stage, image.ok() ? artOf(image.texture) : m_stage.gallery().art(defaultPicture)));
        // Only a picture that really loaded is sent, not the default standing in for it.
        if (upload && image.ok())
            sendData(image.path);
    });
}

void HeadUtils::getHeadIcon(Owner owner, const LoadId& id, const QString& url, Size size,
                            std::function<void(const Picture&)> onBuilt)
{
    loader.loadAndCacheImage(owner, id, url, [=, this](const LoadedImage& image) {
        const auto head = Picture::make(m_stage);
        show(head, image, defaultHead);
        head.setSize(size);
        // Called after a failed load as well, then with the default head, and without a check, so
        // onBuilt must not be empty.
        onBuilt(head);
    });
}

Node HeadUtils::getGuestHeadIcon(const QString& picture) const
{
    return createClippByModel(m_stage, "photoBg.png", picture);
}

Node HeadUtils::clipHead(const QString& picture, const QString& stencil) const
{
    const Node head = createClippByModel(m_stage, stencil, picture);
    head.setPosition(75, 660);
    head.setZOrder(50);
    return head;
}

void HeadUtils::download(const QString& url, const Picture& target, const QString& defaultPicture, Callback finished)
{
    loader.cancelJobsByOwner(target);
    // Below zero, where no user id lies.
    loader.loadAndCacheImage(target, -loader.nextLoaderId(), url, [=](const LoadedImage& image) {
        show(target, image, defaultPicture);
        // The default picture does not count as finished: after a failure the callback stays
        // silent.
        if (image.ok() && finished)
            finished();
    });
}

void HeadUtils::download(const QString& fileName, const UrlOrCode& dUrl, const Picture& target,
                         const QString& defaultPicture, Callback finished)
{
    download(getDownUrl(dUrl, fileName), target, defaultPicture, std::move(finished));
}

QString HeadUtils::getDownUrl(const UrlOrCode& dUrl, const QString& fileName) const
{
    // The face code builds the address from the file name: "12" becomes the face address followed
    // by "12.png". For a URL the file name is ignored, and any other code gives an empty string.
    if (dUrl == UrlOrCode(faceFolder))
        return m_core.addresses().face + fileName + ".png";
    const QString* url = std::get_if<QString>(&dUrl);
    return url ? *url : QString();
}

void HeadUtils::setSpriteByUrl(const Picture& sprite, const LoadId& id, const QString& url,
                               const SpriteOptions& options)
{
    loadSprite(sprite, id, url, options, [](SpriteResult) {});
}

void HeadUtils::setSpriteByUrl(const Picture& sprite, const LoadId& id, const QString& url,
                               const SpriteOptions& options, Owner owner, std::function<void(SpriteResult)> done)
{
    // The sprite's own load ends with it, so the caller waits for the same download beside it.
    const auto reportIfGone = [sprite, done](const LoadedImage&) {
        if (!sprite)
            done(SpriteResult::SpriteGone);
    };
    // Reports Loaded or Failed while the sprite lives; reportIfGone covers the case where it has
    // gone.
    loadSprite(sprite, id, url, options, owner.guard(done));
    // Asked after the sprite's load has started: if the sprite is there and nothing is loading any
    // more, that load is already over and there is nothing left to wait for.
    if (!sprite || loader.isLoading(url))
        loader.loadAndCacheImage(owner, -loader.nextLoaderId(), url, reportIfGone);
}

void HeadUtils::loadSprite(const Picture& sprite, const LoadId& id, const QString& url, const SpriteOptions& options,
                           std::function<void(SpriteResult)> done)
{
    loader.cancelJobsByOwner(sprite);
    loader.loadAndCacheImage(sprite, id, url, [=](const LoadedImage& image) {
        show(sprite, image, options.defaultPicture);
        // Measured after show, so it is the new picture's size; an empty one is skipped, as it
        // would be divided by. For a 200 x 100 picture at scale 0.5 with only a height of 80
        // given, the size is 100 x 80 and the scale becomes 0.5 by 0.8.
        if (const Size content = sprite.size(); !content.isEmpty()) {
            const Size size(options.width.value_or(content.width() * sprite.scaleX()),
                            options.height.value_or(content.height() * sprite.scaleY()));
            sprite.setScale(size.width() / content.width(), size.height() / content.height());
            if (options.radius)
                setSpriteBorderRadius(sprite, *options.radius, size);
        }
        done(image.ok() ? SpriteResult::Loaded : SpriteResult::Failed);
    });
}

void HeadUtils::sendData(const QString& path)
{
    // The uid is copied when the request is sent, to be compared with the one signed in when the
    // reply comes.
    const auto onReply = [this, uid = m_core.userInfo.uid](const HttpReply& reply) {
        // A body that does not parse becomes an empty Json, which then fails the text test below.
        const Json file = Json::parse(reply.body).value_or(Json())["data"]["file"];
        // Somebody else may have signed in meanwhile.
        if (!reply.ok() || !file.isText() || file.text().isEmpty() || uid != m_core.userInfo.uid)
            return;
        m_core.console.print("上传头像成功", std::source_location::current());
        // Stored before the signal, so that listeners read the new head.
        m_core.userInfo.headIcon = file.text();
        headUploaded.notify();
        m_core.console.print(file.text(), std::source_location::current());
    };
    m_core.device.http.send(owner(), headUploadRequest(m_core, path), onReply);
}

// Only builds the request; token and uid are those of the user signed in at this moment.
HttpRequest headUploadRequest(const CoreServices& core, const QString& path)
{
    return {.url = core.config.WEBSERVER(),
            .method = HttpMethod::Post,
            .form = {{"act", "user.upload"},
                     {"token", core.userInfo.token},
                     {"uid", asText(core.userInfo.uid)},
                     {"dir", "face"}},
            .upload = HttpUpload{"file", path, "multipart/form-data"}};
}

} // namespace quorvel
