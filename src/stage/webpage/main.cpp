// The program that shows one web page for the game, so that the web engine, and all that it holds, ends with the page.
//
// The game starts it when a page opens and talks to it over standard input and output, a line at a time:
//   in:  "origin URL" (each origin whose pages may show; all of them come before any other line), "parent WINDOW-ID",
//        "place X Y WIDTH HEIGHT", "open URL", "tap X Y", "picture", "memory MIB" (the bound of the page's memory,
//        when not the usual one)
//   out: "load STATUS URL" (0 started, 1 stopped, 2 succeeded, 3 failed), "refused URL", "close", "picture PNG-BASE64"
// Addresses are percent-encoded, so none holds a space. The page ends when its input ends, so it never outlives the
// game. It goes only where the origins allow: every other navigation is stopped here, before anything is asked of
// the network, and reported for the game to decide; every other request of the page, of any frame, is stopped too,
// and its engine reaches nothing else, peer-to-peer connections included.
// A page that takes more memory than its bound, in all the processes of its engine together, is ended with them.
#include "platform/Deployment.h"
#include "stage/webpage/PageMemory.h"
#include "stage/webpage/PageNetwork.h"
#include "stage/webpage/PageRequests.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWebEngineProfile>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QtWebEngineQuick>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The usual bound of a page's memory, all its processes together, their shared pages counted in each. An engine
// that shows an ordinary page holds about a fifth of it.
constexpr qint64 usualMemoryMiB = 1536;
// How often the memory is read: a page that allocates as fast as it can gains some hundred MiB in that time.
constexpr auto memoryGap = 100ms;

// The engine warns of what its QML module registers, and of having no GPU under the software renderer: both as
// planned, so those become notes. Every other warning stays one.
constexpr std::array startNotices{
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

const char* const pageLayout = R"(
import QtQuick
import QtWebEngine

Rectangle {
    color: "black"

    WebEngineView {
        id: view
        objectName: "view"
        anchors.fill: parent
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.javascriptCanOpenWindows: false
        settings.pluginsEnabled: false
        onNavigationRequested: request => {
            if (!pilot.admits(request.url, request.isMainFrame))
                request.reject()
        }
        onLoadingChanged: info => pilot.loaded(info.url, info.status)
    }

    // The back key of the desktop, which the game's window does not hear while the page has the keyboard.
    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: pilot.closeControl()
    }

    // The way back to the game, whatever the page does.
    Rectangle {
        objectName: "close"
        width: 58
        height: 58
        radius: 29
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 14 * parent.width / 1280
        scale: parent.width / 1280
        transformOrigin: Item.TopRight
        color: "#c8352b"
        border.color: "#ffd9a0"
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
        TapHandler { onTapped: pilot.closeControl() }
    }
}
)";

class Pilot : public QObject {
    Q_OBJECT

public:
    // The origins are fixed before the engine starts; what came after them waits for `begin`.
    Pilot(QQuickView& window, const PageOrigins& origins, QByteArray pending)
        : m_window(window), m_input(STDIN_FILENO, QSocketNotifier::Read), m_pending(std::move(pending)),
          m_origins(origins), m_requests(m_origins, [](const QUrl& address) { send("refused " + address.toEncoded()); })
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Pilot::readInput);
        QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_requests);
        m_memoryWatch.callOnTimeout(this, &Pilot::watchMemory);
        m_memoryWatch.start(memoryGap);
    }

    ~Pilot() override { QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr); }

    Q_INVOKABLE bool admits(const QUrl& address, bool mainFrame)
    {
        if (address.scheme() == "test") {
            // The close link, and the game's other calls, which go nowhere.
            if (mainFrame)
                send("refused " + address.toEncoded());
            return false;
        }
        if (m_origins.allows(address))
            return true;
        if (mainFrame)
            send("refused " + address.toEncoded());
        return false;
    }

    Q_INVOKABLE void loaded(const QUrl& address, int status)
    {
        send("load " + QByteArray::number(status) + ' ' + address.toEncoded());
    }

    Q_INVOKABLE void closeControl() { send("close"); }

    // Once the page's layout is there.
    void begin() { obeyPending(); }

private:
    void readInput()
    {
        std::array<char, 4096> chunk{};
        const ssize_t read = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (read < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (read <= 0) {
            // The game has gone or closed the page.
            m_input.setEnabled(false);
            QGuiApplication::quit();
            return;
        }
        m_pending.append(chunk.data(), read);
        obeyPending();
    }

    void obeyPending()
    {
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            obey(line);
        }
    }

    void obey(const QByteArray& line)
    {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& command = words[0];
        const QByteArray argument = words.value(1);
        if (command == "parent")
            adopt(argument.toULongLong());
        else if (command == "place" && words.size() == 5)
            place(QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()));
        else if (command == "open")
            openPage(QUrl::fromEncoded(argument));
        else if (command == "tap" && words.size() == 3)
            tap(QPointF(words[1].toDouble(), words[2].toDouble()));
        else if (command == "picture")
            sendPicture();
        else if (command == "memory" && argument.toLongLong() > 0)
            m_memoryMiB = argument.toLongLong();
    }

    void watchMemory()
    {
        const qint64 used = pagememory::residentBytesOfTree(getpid()) >> 20;
        if (used <= m_memoryMiB)
            return;
        // Ended before anything else, so that no renderer goes on allocating while the program ends.
        pagememory::endDescendants(getpid());
        qWarning("The page held %lld MiB, more than its %lld MiB, and was closed", used, m_memoryMiB);
        send("close");
        std::_Exit(0);
    }

    void adopt(WId parent)
    {
        // Kept above the game's window by the window manager, where the platform knows of other programs' windows.
        if (parent && QGuiApplication::platformName() == "xcb")
            if (QWindow* game = QWindow::fromWinId(parent))
                m_window.setTransientParent(game);
    }

    void place(const QRect& area)
    {
        if (area.isEmpty())
            return;
        m_window.setGeometry(area);
        if (!m_window.isVisible())
            m_window.show();
    }

    void openPage(const QUrl& address)
    {
        // Refused here as well as by the game, so that nothing of a page elsewhere is ever asked for.
        if (!m_origins.allows(address)) {
            send("refused " + address.toEncoded());
            return;
        }
        if (QObject* view = m_window.rootObject()->findChild<QObject*>("view"))
            view->setProperty("url", address);
    }

    void tap(QPointF point)
    {
        const QPointF global = m_window.mapToGlobal(point);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QGuiApplication::sendEvent(&m_window, &event);
        }
    }

    void sendPicture()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        m_window.grabWindow().save(&buffer, "PNG");
        send("picture " + png.toBase64());
    }

    static void send(const QByteArray& line)
    {
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    QQuickView& m_window;
    QSocketNotifier m_input;
    QByteArray m_pending;
    const PageOrigins m_origins;
    PageRequests m_requests;
    QTimer m_memoryWatch;
    qint64 m_memoryMiB = usualMemoryMiB;
};

// The origins that come first, and what came after them. A line longer than any address ends the reading.
QStringList readOrigins(QByteArray& rest)
{
    constexpr qsizetype longestLine = 64 * 1024;
    constexpr QByteArrayView origin = "origin ";
    QStringList origins;
    for (;;) {
        const qsizetype end = rest.indexOf('\n');
        if (end >= 0 && !rest.startsWith(origin))
            return origins;
        if (end >= 0) {
            origins.append(QString::fromUtf8(rest.mid(origin.size(), end - origin.size())));
            rest.remove(0, end + 1);
            continue;
        }
        std::array<char, 4096> chunk{};
        const ssize_t read = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0 || rest.size() > longestLine)
            return origins;
        rest.append(chunk.data(), read);
    }
}

} // namespace
} // namespace quorvel

int main(int argc, char** argv)
{
    using namespace quorvel;

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine will not start its sandbox for the root user and would end the program: root is outside any
    // sandbox already, so there the engine runs without one. Everybody else keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    outerHandler = qInstallMessageHandler(noteStartNotices);
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Quorvel");
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The engine starts with its network fixed by the origins, so they are read before it.
    QByteArray pending;
    const PageOrigins origins(readOrigins(pending));
    const Nowhere nowhere;
    if (!nowhere.isListening())
        return 1;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + engineNetworkFlags(origins, nowhere.serverPort()));

    QQuickView window;
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setColor(Qt::black);
    Pilot pilot(window, origins, pending);
    window.rootContext()->setContextProperty("pilot", &pilot);
    QQmlComponent layout(window.engine());
    layout.setData(pageLayout, QUrl("qrc:/quorvel/page.qml"));
    window.setContent(QUrl("qrc:/quorvel/page.qml"), &layout, layout.create(window.rootContext()));
    if (!window.rootObject())
        return 1;
    pilot.begin();
    return QGuiApplication::exec();
}

#include "main.moc"
