#include "app/MyApp.h"

#include "app/Routes.h"
#include "core/Events.h"
#include "platform/Device.h"
#include "routes/Scenes.h"
#include "services/Services.h"
#include "stage/Launch.h"
#include "startup/Installation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvel {
namespace {

// The phone reports a change before it can tell the new network's type.
constexpr Millis networkSettlingTime = 500ms;
// What does not hold up the first frame waits for it at most this long, where nothing is drawn.
constexpr Millis firstFrameWait = 2s;
// Under a window manager the window's first picture comes a few milliseconds after it was mapped.
constexpr Millis launchWait = 200ms;

QString paintedFolder(const Deployment& deployment)
{
    return deployment.writablePath("cache/painted/");
}
// Pictures are this large and more.
constexpr int largeBlockBytes = 256 << 10;
// The main thread's and one that every other thread shares.
constexpr int heaps = 2;

// What the first screen's pictures are painted from: the program, and the resources that the versions name.
QString paintingEdition(const Services& services)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const Config& config = services.config;
    return QStringList{program.filePath(),
                       QString::number(program.size()),
                       QString::number(program.lastModified().toMSecsSinceEpoch()),
                       config.CLIENT_VERSION,
                       QString::number(config.LAN_PACK_VERSION),
                       languageName(config.language),
                       services.device.resources.searchPaths().join(u'|')}
        .join(u'\n');
}

} // namespace

// A large block is given back whole when it is freed. Left to itself, glibc raises this bound to the largest block
// freed so far, and then keeps every later picture in a heap that fragments and never shrinks. Nor does each painter
// or thread of Qt's keep a heap of its own, with what it freed.
void tuneAllocator()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_ARENA_MAX, heaps);
#endif
}

MyApp::MyApp(Device& device, Stage& stage) : m_device(device), m_stage(stage)
{
    // The keychain has had the stage's making to answer.
    m_device.settle();
    loadCfg();
    listenToShell();
}

MyApp::~MyApp() = default;

std::unique_ptr<Launch> launch(const Deployment& deployment)
{
    return std::make_unique<Launch>(deployment.home, paintedFolder(deployment), deployment.frame, launchWait);
}

void MyApp::run()
{
    // Nothing reads it before the first picture, which its opening would hold up: it opens once that picture is on the
    // screen, or after a while where nothing is drawn.
    const auto openDatabase = [this] {
        m_database.emplace(m_device.deployment);
        m_untilDatabase.end();
    };
    // Once whatever else waits for that picture has been told of it.
    m_stage.frameShown.listen(m_untilDatabase,
                              [this, openDatabase] { m_device.clock.after(m_untilDatabase, 0ms, openDatabase); });
    m_device.clock.after(m_untilDatabase, firstFrameWait, openDatabase);
    initStartUp(*m_services);
    // The first screen reads these, and they take a while.
    m_device.resources.prefetch({"texts", "pictures", "animations"});
    m_stage.keepFirstPictures(m_device.deployment.home, paintedFolder(m_device.deployment),
                              paintingEdition(*m_services), firstFrameWait);
    m_services->app.enterScene(m_services->config.APP_DEBUG ? routes::PreScene : routes::UpdateScene);
    m_curNetType = m_device.shell.netType();
}

void MyApp::loadCfg()
{
    m_services = std::make_unique<Services>(m_device, m_stage);
    bindRoutes(*m_services);
    m_services->app.restartWanted.listen(this,
                                         [this] { m_device.clock.after(*m_services, 0ms, [this] { restart(); }); });
    m_services->app.exitWanted.listen(this, [this] {
        m_services->socket({}).flush();
        exited.notify();
    });
}

void MyApp::restart()
{
    m_services.reset();
    m_device.resources.purge();
    loadCfg();
    initStartUp(*m_services);
    restarted.notify(*m_services);
    m_services->app.enterScene(routes::DistrictScene);
}

void MyApp::listenToShell()
{
    NativeShell& shell = m_device.shell;
    shell.netChanged.listen(this, [this](const QString& isConn) {
        m_device.clock.after(this, networkSettlingTime, [this, isConn] { netChanged(isConn); });
    });
    const auto forward = [this](Signal<const Json&>& report, Event<Json> event) {
        report.listen(this, [this, event](const Json& data) { m_services->events.dispatchEvent(event, data); });
    };
    forward(shell.updateNetWork, Events::network);
    forward(shell.updateBattery, Events::battery);
    forward(shell.updateLocation, Events::location);
    forward(shell.WxShareCallback, Events::wxcallback);
    shell.saveImgRuselt.listen(this, [this](const QString& result) {
        if (result == "success")
            m_services->ui.showToast(m_services->texts("Share_String4"));
    });
}

void MyApp::netChanged(const QString& isConn)
{
    if (isConn == "1") {
        const auto type = m_device.shell.netType();
        m_services->socket({}).reConnect(std::exchange(m_curNetType, type) == type);
    } else if (isConn == "0") {
        m_services->socket({}).reConnect(false);
    }
}

} // namespace quorvel
