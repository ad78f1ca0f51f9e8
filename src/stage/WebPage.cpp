#include "stage/WebPage.h"

#include "stage/Stage.h"
#include "stage/quick/NodeState.h"
#include "stage/quick/PageWatcher.h"

#include <QCoreApplication>

#include <unistd.h>

namespace quorvel {
namespace {

// The engine starts when the first page's layout is compiled. Starting then is the plan, yet the engine warns of it,
// and of what its own QML module registers, and of having no GPU under the software renderer: those become notes.
// Every other warning stays one.
constexpr std::array startNotices{
    "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
    "is neither a QObject, nor default- and copy-constructible",
    "No suitable graphics backend found",
};

QtMessageHandler outerHandler = nullptr;

void noteStartNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool notice = type == QtWarningMsg && std::ranges::any_of(startNotices, [&](const char* notice) {
                            return message.contains(QLatin1String(notice));
                        });
    outerHandler(notice ? QtInfoMsg : type, context, message);
}

Node loadFirstPage(Stage& stage, const QVariantMap& properties)
{
    outerHandler = qInstallMessageHandler(noteStartNotices);
    Node page = stage.load("WebPage", properties);
    qInstallMessageHandler(outerHandler);
    return page;
}

} // namespace

WebPage WebPage::make(Stage& stage, Size size)
{
    static bool started = false;
    const QVariantMap properties{{"width", size.width()}, {"height", size.height()}};
    const WebPage page(
        (std::exchange(started, true) ? stage.load("WebPage", properties) : loadFirstPage(stage, properties)).state());
    page.setPosition(0, 0);
    return page;
}

void WebPage::onLoad(LoadListener listener) const
{
    if (!*this)
        return;
    QQuickItem& item = state()->item;
    auto* watcher = item.findChild<PageWatcher*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new PageWatcher(item);
    watcher->listener = std::move(listener);
}

void prepareWebPages()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine will not start its sandbox for the root user and would end the program: root is outside any
    // sandbox already, so there the engine runs without one. Everybody else keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qInfo("Web pages open without the web engine's sandbox, which the root user cannot have");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

} // namespace quorvel
