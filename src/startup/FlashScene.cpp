#include "startup/FlashScene.h"

#include "routes/Scenes.h"
#include "services/Services.h"
#include "stage/Animation.h"
#include "startup/Installation.h"
#include "ui/Rain.h"

namespace quorvel {

FlashScene::FlashScene(Services& services) : Scene(services.stage), m_services(services)
{
    setName("FlashScene");
    restoreDistrict(services);
    readVersions(services);
    addLanguageSearchPaths(services);
    // Built once the district and language are known, so that its words and pictures are theirs.
    const Node flash = addLayout("FlashLayer");
    // The same dice as the update screens, turning while the animations load.
    const Animation dice = flash.add<Animation>("fla_saizi_Loading");
    dice.setPosition(964, 355);
    dice.loop("baoqian_saizi");
}

void FlashScene::loadingZy()
{
    const bool thai = m_services.config.language == Language::Thailand;
    const Callback preloads[] = {
        [this] { preloadCoinRain(stage()); },
        [this, thai] { Animation::preload(stage(), thai ? "fla_hw_loading_taiyu" : "fla_hw_loading_zong"); },
    };
    m_resourceCount = 0;
    for (const Callback& preload : preloads) {
        // One that fails is counted too, or the start would end here.
        after(0ms, [this, preload, wanted = std::ssize(preloads)] {
            preload();
            if (++m_resourceCount == wanted)
                goLogin();
        });
    }
}

void FlashScene::goLogin()
{
    m_services.app.enterScene(routes::LoginScene);
}

} // namespace quorvel
