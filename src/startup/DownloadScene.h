// What the update scene and the district scene share: working through a list of archives that the server names.
#pragma once

#include "base/Json.h"
#include "stage/Animation.h"
#include "stage/View.h"
#include "stage/Widgets.h"

#include <deque>
#include <optional>

namespace quorvel {

struct Services;

// "(1.50M/3.00M)"
QString progressText(qint64 received, qint64 total);

class DownloadScene : public Scene {
protected:
    // `listField` is the list's name in the start-up reply.
    DownloadScene(Services& services, const QString& name, QString listField);

    void requestConfig();
    void hotUpdate_(const QString& zipUrl);
    // However it is closed, the process ends.
    void showFailure(const QString& textKey);

    // Decides what to do with the first entry of the list.
    virtual void checkUpdate(const Json& entry) = 0;
    // Every entry has been unpacked.
    virtual void reStartApp() = 0;
    // There is nothing, or nothing more, to apply.
    virtual void goOn() = 0;

    Services& m_services;
    Label m_tip;

private:
    void endWaiting();
    void beginUpdateView();
    void onProgress(qint64 dltotal, qint64 total);
    void onError();
    void zipDownloaded(const QString& zipFile);
    // The dice that roll while the game waits: made when first shown, since the first frame comes sooner without them.
    void showArmature();

    QString m_listField;
    Label m_label;
    std::optional<Animation> m_armature;
    std::deque<Json> m_updateConfig;
};

} // namespace quorvel
