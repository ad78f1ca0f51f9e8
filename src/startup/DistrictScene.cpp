/*
 * Shows the country picker when no district code is set, then asks for the language packs and lets
 * DownloadScene fetch and unpack them in turn. FlashScene follows once the list is worked off,
 * empty or could not be had.
 */
#include "startup/DistrictScene.h"

#include "platform/Device.h"
#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/StartUp.h"
#include "services/Services.h"
#include "startup/Installation.h"

namespace quorvel {

DistrictScene::DistrictScene(Services& services) : DownloadScene(services, "DistrictScene", "lang") {}

void DistrictScene::onEnter()
{
    if (m_services.config.MY_DISTRICT_CODE != 0)
        return requestConfig();
    m_services.dialogs.showDialog(routes::FirstLoginPop, {.callback = owner().guard([this] {
                                      stage().retranslate();
                                      requestConfig();
                                  })});
}

void DistrictScene::checkUpdate(const Json& entry)
{
    const QString url = textOf(entry["url"], bound::address);
    m_services.log.d("language pack", url);
    hotUpdate_(url);
}

void DistrictScene::reStartApp()
{
    // The versions are read again because the packs just unpacked may have brought a new
    // languagePackConf.json.
    m_services.device.resources.purge();
    readVersions(m_services);
    goOn();
}

void DistrictScene::goOn()
{
    m_services.app.enterScene(routes::FlashScene);
}

} // namespace quorvel
