// Puts pictures from the server on the screen, players' heads above all, and uploads the player's own.
#pragma once

#include "base/Signal.h"
#include "stage/Widgets.h"
#include "ui/ImageEffects.h"
#include "ui/ImageLoader.h"

namespace quorvel {

struct HttpRequest;

// A newer load into a widget drops the older one; loads into different widgets never disturb each other.
class HeadUtils : private Lifetime {
public:
    static constexpr const char* defaultHead = "head_icon.png";

    // An address, or `faceFolder` for a stock head of the server's.
    using UrlOrCode = std::variant<int, QString>;
    static constexpr int faceFolder = 1;

    enum class SpriteResult { Loaded = 1, Failed, SpriteGone };
    struct SpriteOptions {
        QString defaultPicture;
        std::optional<double> width;
        std::optional<double> height;
        std::optional<CornerRadii> radius;
    };

    HeadUtils(CoreServices& core, Stage& stage);

    // Puts the round head, 200 points across before scaling, into the target in place of the one it holds; of
    // `defaultPicture` when the load fails.
    void GetUserIcon(const LoadId& id, const QString& url, const Node& target, double scale, Point position,
                     bool upload = false, int zOrder = 0, const QString& defaultPicture = defaultHead);
    // Hands over a round head that is not yet added anywhere; of the default picture, if any, when the load fails.
    void getCHeadIcon(Owner owner, const LoadId& id, const QString& url, const QString& defaultPicture,
                      std::function<void(const Node& head)> onBuilt, bool upload = false);
    // The same, but square-cornered and stretched to a size.
    void getHeadIcon(Owner owner, const LoadId& id, const QString& url, Size size,
                     std::function<void(const Picture& head)> onBuilt);
    // Of pictures that ship with the game.
    Node getGuestHeadIcon(const QString& picture) const;
    Node clipHead(const QString& picture, const QString& stencil) const;

    // On failure the target shows the default picture, or without one keeps its own. `finished` is for success only.
    void download(const QString& url, const Picture& target, const QString& defaultPicture = {},
                  Callback finished = {});
    void download(const QString& fileName, const UrlOrCode& dUrl, const Picture& target,
                  const QString& defaultPicture = {}, Callback finished = {});
    QString getDownUrl(const UrlOrCode& dUrl, const QString& fileName) const;

    void setSpriteByUrl(const Picture& sprite, const LoadId& id, const QString& url, const SpriteOptions& options);
    void setSpriteByUrl(const Picture& sprite, const LoadId& id, const QString& url, const SpriteOptions& options,
                        Owner owner, std::function<void(SpriteResult)> done);

    // Uploads a new head. Only a reply that names the stored picture changes `headIcon`; a failure is silent.
    void sendData(const QString& path);
    Signal<> headUploaded;

    ImageLoader loader;

private:
    void loadSprite(const Picture& sprite, const LoadId& id, const QString& url, const SpriteOptions& options,
                    std::function<void(SpriteResult)> done);

    CoreServices& m_core;
    Stage& m_stage;
};

// The request that uploads a head picture for the signed-in player.
HttpRequest headUploadRequest(const CoreServices& core, const QString& path);

} // namespace quorvel
