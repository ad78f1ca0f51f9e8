/*
 * Asks the server for a list of archives and works it off one at a time: download, unpack into the
 * hot-update folder, drop the entry, then hand the next one to checkUpdate. The subclass chooses
 * the URL there and calls hotUpdate_, which closes the loop. Progress is held in m_updateConfig,
 * whose front entry stays until its archive is unpacked. An empty list or a failed request leads
 * to goOn, a finished list to reStartApp, and a failed download or unpacking to a dialog that ends
 * the process.
 */
#include "startup/DownloadScene.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "services/StartUpConfig.h"
#include "startup/Installation.h"

#include <QFile>
#include <QJsonArray>

namespace quorvel {
namespace {

constexpr double mebibyte = 1 << 20;
// 536,870,912 bytes. The shift is done in int, so 2048 MiB or more would overflow before it is
// widened.
constexpr qint64 largestArchive = 512 << 20;
// A reply within this needs no word of waiting, which would only flicker.
constexpr Millis quietWait = 800ms;
constexpr int waitingTag = 61;

} // namespace

// With 2,621,440 bytes received, a total of 0 gives "(2.50M)" and a total of 5,242,880 gives
// "(2.50M/5.00M)".
QString progressText(qint64 received, qint64 total)
{
    // A server that sends no length gets the amount so far alone, not a total of nothing.
    if (total <= 0)
        return QString::asprintf("(%.2fM)", double(received) / mebibyte);
    return QString::asprintf("(%.2fM/%.2fM)", double(received) / mebibyte, double(total) / mebibyte);
}

DownloadScene::DownloadScene(Services& services, const QString& name, QString listField)
    : Scene(services.stage, "updateLayer"), m_services(services), m_tip(find<Label>("Text_des")),
      m_listField(std::move(listField)), m_label(find<Label>("Text_pre"))
{
    setName(name);
    files::mkdirPrivate(services.device.deployment.home, hotUpdateDirectory(services));
}

void DownloadScene::requestConfig()
{
    // The server may take up to the request's deadline; meanwhile the player sees that the game is waiting for it.
    after(
        quietWait,
        [this] {
            m_tip.setText(m_services.texts("startup_connecting"));
            showArmature();
        },
        waitingTag);
    const auto takeList = [this](const Json& data) {
        // Comes first, because it clears the tip and hides the dice, and hotUpdate_ puts both up
        // again for the download.
        endWaiting();
        const std::vector<Json> entries = data[m_listField].items();
        m_updateConfig.assign(entries.begin(), entries.end());
        if (m_updateConfig.empty())
            goOn();
        else
            checkUpdate(m_updateConfig.front());
    };
    // A failed request is treated like an empty list, so the start goes on without an update.
    requestStartUpConfig(m_services, this, {}, takeList, [this] {
        endWaiting();
        goOn();
    });
}

void DownloadScene::endWaiting()
{
    // Without this, a reply that comes within the quiet wait would still be followed by the
    // waiting text and the dice.
    stopActions(waitingTag);
    m_tip.setText({});
    if (m_armature) {
        m_armature->stop();
        m_armature->hide();
    }
}

void DownloadScene::showArmature()
{
    if (!m_armature) {
        m_armature = layout().add<Animation>("fla_saizi_Loading");
        m_armature->setPosition(964, 355);
    }
    m_armature->show();
    m_armature->loop("baoqian_saizi");
}

void DownloadScene::hotUpdate_(const QString& zipUrl)
{
    beginUpdateView();
    // One name serves for every archive, since the next download starts only when the last archive
    // has been unpacked.
    const QString zipFile = m_services.device.deployment.writablePath("update.zip");
    m_services.device.http.send(
        this, {.url = zipUrl, .saveTo = zipFile, .secureOnly = true, .maxBytes = largestArchive},
        [this, zipFile](const HttpReply& reply) { reply.ok() ? zipDownloaded(zipFile) : onError(); },
        [this](qint64 received, qint64 total) { onProgress(received, total); });
}

void DownloadScene::beginUpdateView()
{
    m_tip.setText(m_services.texts("Hot_Update_Updating"));
    m_label.setText({});
    m_label.show();
    showArmature();
}

void DownloadScene::onProgress(qint64 dltotal, qint64 total)
{
    m_label.setText(progressText(dltotal, total));
}

void DownloadScene::onError()
{
    showFailure("Hot_Update_Not_NetWord");
}

void DownloadScene::zipDownloaded(const QString& zipFile)
{
    m_label.setText(m_services.texts("Hot_Update_Zip"));
    m_services.device.zip.uncompressZip(
        this, hotUpdateDirectory(m_services), zipFile,
        [this, zipFile](bool unpacked) {
            // Removed once it is unpacked; a refused one stays until the next download takes its place.
            if (!unpacked)
                return showFailure("Hot_Update_Zip_Fail");
            files::remove(zipFile);
            m_services.gameData.setGameData("updateSubGameRecord", Json(QJsonArray()));
            // The entry given to checkUpdate is a reference into this list and ends here, so a
            // subclass that needs it longer must copy it.
            m_updateConfig.pop_front();
            if (m_updateConfig.empty())
                reStartApp();
            else
                checkUpdate(m_updateConfig.front());
        },
        installableKinds());
}

void DownloadScene::showFailure(const QString& textKey)
{
    // Holds the app and not the scene, and takes whatever arguments come, so that one lambda
    // serves both callbacks.
    const auto exit = [&app = m_services.app](auto...) { app.exit(); };
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts(textKey), .btnList = TipsData::oneButton(), .cbOk = exit, .cbClose = exit});
}

} // namespace quorvel
