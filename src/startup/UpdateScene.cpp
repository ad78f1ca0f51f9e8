/*
 * Runs the start of the app as a chain of callbacks: unpack the shipped resources, unpack the
 * shipped games, request the configuration, then act on the server's update entry in checkUpdate.
 * UpdateOffer turns that entry into a kind and a forced flag, which decide between going on,
 * downloading at once and asking the player first. An archive's marker directory records across
 * launches that it was unpacked, so the marker may be made only after success.
 */
#include "startup/UpdateScene.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/StartUp.h"
#include "services/Services.h"
#include "startup/Installation.h"

namespace quorvel {
namespace {

constexpr int secondsBeforeExit = 15;

} // namespace

// Strict on purpose: the text "1" is not the number 1, and 0 or null still offer a new version.
UpdateOffer UpdateOffer::of(const Json& entry)
{
    const auto isOne = [](const Json& field) { return field.isNumber() && field.integer() == 1; };
    const Json isHot = entry["is_hot"];
    const bool offered = isHot.isSet() || isHot.value().isNull();
    const Json descr = entry["descr"];
    // Only a numeric 1 selects Hot, so an entry with is_hot 0 and force 1 becomes a forced Store
    // offer.
    return {!offered       ? UpdateKind::None
            : isOne(isHot) ? UpdateKind::Hot
                           : UpdateKind::Store,
            isOne(entry["force"]), textOf(entry["url"], bound::address),
            descr.isSet() ? std::optional(textOf(descr, bound::page)) : std::nullopt};
}

UpdateScene::UpdateScene(Services& services) : DownloadScene(services, "UpdateScene", "upd") {}

void UpdateScene::onEnter()
{
    const auto unpackGames = [this] {
        unpackShipped(
            {"games.zip", "games", "firstGames"}, [this] { requestConfig(); },
            [this] { showFailure("Hot_Update_Zip_Fail"); });
    };
    // After the scene's first picture, which the network's start would hold up. Only the resources' marker is asked:
    // once they are in, neither archive is unpacked again, and without them the games' archive is not unpacked alone.
    m_services.clock.nextFrame(this, [this, unpackGames] {
        const ShippedArchive resources{"res/res.zip", "res", "firstRes"};
        if (!isDue(resources))
            return requestConfig();
        // Failed resources end the app after a countdown, whereas failed games only show a failure
        // message.
        unpackShipped(resources, unpackGames, [this] { countDownToExit(secondsBeforeExit); });
    });
}

// The marker is a directory that unpackShipped makes last, so an unpacking cut short leaves the
// archive due and the next launch tries again.
bool UpdateScene::isDue(const ShippedArchive& archive) const
{
    return m_services.device.resources.find(archive.name) &&
           !files::isDirExist(hotUpdateDirectory(m_services) + archive.marker);
}

// Goes straight to `next` when the archive is not due; otherwise the unzip's result picks between
// `next` and `failed`.
void UpdateScene::unpackShipped(const ShippedArchive& archive, const Callback& next, const Callback& failed)
{
    if (!isDue(archive))
        return next();
    const QString updates = hotUpdateDirectory(m_services);
    // Worked out here because the callback outlives this call, and `archive` may refer to a local
    // of the caller.
    const QString marker = updates + archive.marker;
    // isDue has just found this name, which is why the result is dereferenced below without
    // another test.
    const auto path = m_services.device.resources.find(archive.name);
    const QString& ground = m_services.device.deployment.home;
    files::mkdirPrivate(ground, updates + archive.folder);
    m_services.device.zip.uncompressZip(
        this, updates + archive.folder, *path,
        [=, this](bool unpacked) {
            if (!unpacked)
                return failed();
            files::mkdirPrivate(ground, marker);
            // Lookups and versions are refreshed before `next`, which may look up the games'
            // archive or request the configuration.
            m_services.device.resources.purge();
            readVersions(m_services);
            next();
        },
        installableKinds());
}

// Calls itself once a second: from 15 it shows 15 down to 1, then exits at 0. The start must not
// be negative, since the test is for exactly 0.
void UpdateScene::countDownToExit(int seconds)
{
    if (seconds == 0)
        return m_services.app.exit();
    m_tip.setText(m_services.texts("unpack_failed_exit", seconds));
    after(1s, [this, seconds] { countDownToExit(seconds - 1); });
}

void UpdateScene::checkUpdate(const Json& entry)
{
    const auto [kind, forced, url, descr] = UpdateOffer::of(entry);
    if (kind == UpdateKind::None)
        return goOn();
    // A forced store update still gets the prompt, because the store carries it out and the player
    // has to go there.
    if (kind == UpdateKind::Hot && forced)
        return hotUpdate_(url);

    // Holds its own copies of the kind and address, as the prompt calls it after checkUpdate has
    // returned.
    const auto confirm = [this, isHot = kind == UpdateKind::Hot, url = url] {
        if (isHot) {
            // updataView does not close itself on the sure button, so the prompt is cleared here
            // before the download. The store branch leaves it open.
            m_services.dialogs.clearDialog(routes::updataView);
            hotUpdate_(url);
        } else if (m_services.platform == Platform::Android || m_services.platform == Platform::Ios) {
            m_services.bridge.goToAppStore();
        }
    };
    using Type = UpdatePromptData::Type;
    // Normal_one hides the prompt's cancel button and makes it ignore the back key.
    m_services.dialogs.showSubDialog(*this, routes::updataView,
                                     {.str = descr,
                                      .diaLogType = forced ? Type::Normal_one : Type::Upgrade_unmandatory,
                                      .callfunc = owner().guard(confirm),
                                      .cancelCallback = owner().guard([this] { goOn(); })});
}

void UpdateScene::reStartApp()
{
    m_services.app.restart();
}

void UpdateScene::goOn()
{
    m_services.app.enterScene(routes::DistrictScene);
}

} // namespace quorvel
