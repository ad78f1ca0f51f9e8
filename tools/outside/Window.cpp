#include "Window.h"

#include "stage/webpage/PageMemory.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace quorvel::outside {

namespace {

int signalled[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(signalled[1], &byte, 1);
}

// The processes whose parent is this one: all it has started and not yet reaped.
std::vector<pid_t> children()
{
    std::vector<pid_t> found;
    const pid_t self = ::getpid();
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        QFile stat("/proc/" + name + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == self)
            found.push_back(pid);
    }
    return found;
}

} // namespace

void endChildrenOnSignals()
{
    if (::pipe(signalled) != 0)
        return;
    // A thread of its own, for the tool's thread may be waiting on a child when the signal comes.
    std::thread([] {
        char number = 0;
        while (::read(signalled[0], &number, 1) != 1) {
        }
        // Asked to end first, then made to.
        const std::vector<pid_t> started = children();
        for (const pid_t pid : started)
            ::kill(pid, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            for (const pid_t pid : started)
                ::waitpid(pid, nullptr, WNOHANG | __WALL);
            if (std::ranges::none_of(started, [](pid_t pid) { return ::kill(pid, 0) == 0; }))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (const pid_t pid : started)
            ::kill(pid, SIGKILL);
        std::fprintf(stderr, "ended by signal %d, with the %zu processes it had started\n", int(number),
                     started.size());
        std::_Exit(128 + number);
    }).detach();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

bool waitUntil(const std::function<bool()>& condition, int millis)
{
    QElapsedTimer since;
    since.start();
    while (!condition()) {
        if (since.elapsed() >= millis)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void pause(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

// The corner that is covered, which is the game's background on every screen.
constexpr int coverX = 2, coverY = 2, coverSide = 6;
// Between one question and the next.
constexpr qint64 askEveryMs = 20;
constexpr quint32 magenta = 0xff00ff;
// How long a start and the end of a killed game may take on a loaded machine.
constexpr int startingMs = 10'000;
constexpr int endingMs = 60'000;

Pings::Pings(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    const char* pidName = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(pidName)), pidName), nullptr);
    m_pidAtom = atom ? atom->atom : 0;
    std::free(atom);
    // Magenta, which no screen of the game shows in its corner.
    m_cover = xcb_generate_id(m_connection);
    const quint32 values[] = {magenta, 0};
    xcb_create_gc(m_connection, m_cover, m_root, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    xcb_flush(m_connection);
    m_pinging = std::jthread([this](const std::stop_token& stopping) {
        while (!stopping.stop_requested()) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_running)
                    tick();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

Pings::~Pings()
{
    if (m_pinging.joinable()) {
        m_pinging.request_stop();
        m_pinging.join();
    }
    if (m_connection)
        xcb_disconnect(m_connection);
}

void Pings::watch(qint64 pid)
{
    const std::lock_guard lock(m_mutex);
    m_pid = pid;
    m_window = 0;
    m_waiting = false;
    m_running = m_connection != nullptr;
}

void Pings::stop()
{
    const std::lock_guard lock(m_mutex);
    m_running = false;
    m_pid = 0;
    m_window = 0;
    m_waiting = false;
}

double Pings::longest() const
{
    const std::lock_guard lock(m_mutex);
    return longestLocked();
}

double Pings::longestLocked() const
{
    return std::max(m_longest, m_waiting ? double(m_sent.nsecsElapsed()) / 1e6 : 0.0);
}

void Pings::reset()
{
    const std::lock_guard lock(m_mutex);
    m_longest = 0;
}

int Pings::answered() const
{
    const std::lock_guard lock(m_mutex);
    return m_answered;
}

// The viewable top window that says it is the process's own.
unsigned Pings::gameWindow() const
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return 0;
    unsigned found = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        const xcb_window_t child = children[i];
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, child), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_property_reply_t* pid = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, child, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (viewable && pid && xcb_get_property_value_length(pid) == 4 &&
            *static_cast<const quint32*>(xcb_get_property_value(pid)) == quint32(m_pid))
            found = child;
        std::free(pid);
    }
    std::free(tree);
    return found;
}

// What the screen shows in the middle of the corner.
quint32 Pings::pixel() const
{
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, coverX + coverSide / 2,
                                          coverY + coverSide / 2, 1, 1, ~0u),
                            nullptr);
    quint32 value = 0;
    if (image && xcb_get_image_data_length(image) >= 4)
        std::memcpy(&value, xcb_get_image_data(image), 4);
    std::free(image);
    return value & 0xffffff;
}

void Pings::tick()
{
    if (!m_pid)
        return;
    if (m_waiting) {
        if (pixel() == magenta)
            return;
        m_waiting = false;
        m_longest = std::max(m_longest, double(m_sent.nsecsElapsed()) / 1e6);
        ++m_answered;
        m_sinceLast.start();
        return;
    }
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < askEveryMs)
        return;
    if (!m_window)
        m_window = gameWindow();
    if (!m_window)
        return;
    // Paints over the corner of the game's window and tells the game that the corner needs painting. A window that
    // has gone takes neither, and the wait ends with the next watch.
    const xcb_rectangle_t corner{coverX, coverY, coverSide, coverSide};
    xcb_poly_fill_rectangle(m_connection, m_window, m_cover, 1, &corner);
    xcb_clear_area(m_connection, 1, m_window, coverX, coverY, coverSide, coverSide);
    m_sent.start();
    m_sinceLast.start();
    if (pixel() != magenta) {
        ++m_answered;
        return;
    }
    m_waiting = true;
}

Window::Window(QString program, QString display, QString home, QString web)
    : m_program(std::move(program)), m_display(std::move(display)), m_home(std::move(home)), m_web(std::move(web))
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { m_printed += m_process.readAll(); });
}

Window::~Window()
{
    kill();
}

void Window::start(const QProcessEnvironment& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("DISPLAY", m_display);
    environment.insert("QUORVEL_HOME", m_home);
    environment.insert("QUORVEL_WEB", m_web);
    for (const QString& name : always.keys())
        environment.insert(name, always.value(name));
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    m_process.setProcessEnvironment(environment);
    // A game that is still going would take this start for its own, and the try would watch the wrong one.
    if (running()) {
        std::fprintf(stderr, "The last game had not ended when the next was started; it is ended first\n");
        kill();
    }
    m_process.start(m_program, {});
    m_process.waitForStarted(startingMs);
}

void Window::kill()
{
    if (!running())
        return;
    // Its page programs too, at once: an orphaned engine would go on working, and allocating, while the next try runs.
    const QList<pid_t> tree = pagememory::treeOf(pid_t(m_process.processId()));
    for (const pid_t process : tree)
        ::kill(process, SIGKILL);
    // A process killed in the middle of a flush to a busy disk ends only once the flush is done, which on a loaded
    // machine takes seconds.
    if (!m_process.waitForFinished(endingMs))
        std::fprintf(stderr, "The game had not ended %d s after it was killed\n", endingMs / 1'000);
    m_printed += m_process.readAll();
}

void Window::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    // The server shares this thread: it goes on answering while the tool works.
    waitUntil([&] { return tool.state() == QProcess::NotRunning; }, 10'000);
}

void Window::tap(int x, int y) const
{
    // A press held as a finger's, so that a list does not take it for the start of a drag.
    xdotool({"mousemove", QString::number(x), QString::number(y), "sleep", "0.05", "mousedown", "1", "sleep", "0.1",
             "mouseup", "1"});
}

void Window::tapSoon(int x, int y)
{
    m_tapping.waitForFinished(1'000);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    m_tapping.setProcessEnvironment(environment);
    m_tapping.start("xdotool", {"mousemove", QString::number(x), QString::number(y), "sleep", "0.05", "mousedown", "1",
                                "sleep", "0.1", "mouseup", "1"});
}

void Window::type(const QString& text) const
{
    xdotool({"type", "--delay", "30", text});
}

void Window::key(const QString& name) const
{
    xdotool({"key", name});
}

QImage Window::picture() const
{
    QProcess import;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    import.setProcessEnvironment(environment);
    import.start("import", {"-window", "root", "png:-"});
    waitUntil([&] { return import.state() == QProcess::NotRunning; }, 20'000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

void Window::keepPicture(const QString& name) const
{
    if (!m_pictures.isEmpty())
        picture().save(QDir(m_pictures).filePath(name + ".png"));
}

} // namespace quorvel::outside
