// The real game in a window of an X server of its own, seen and touched only from outside: it is started as its own
// process, tapped and typed to with xdotool, pictured with ImageMagick, killed with SIGKILL, and watched through the
// X server for the longest it leaves the window unanswered.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct xcb_connection_t;

namespace quorvel::outside {

// From now on SIGTERM, SIGINT and SIGHUP end every process this one has started (its X server, the game, a tap on its
// way) before it goes, however busy its own thread is.
void endChildrenOnSignals();

// Runs the event loop until the condition holds or the time is up; whether it held.
bool waitUntil(const std::function<bool()>& condition, int millis);
// Runs the event loop for that long.
void pause(int millis);

// How long the game's window takes to paint itself again where it was painted over. Many times a second this tool
// paints a corner of the game's window magenta and has the X server tell the game that the corner needs painting,
// which only the game's thread can do. The longest wait for that is the longest the game went without
// drawing a frame when one was asked for: a slow frame, or a freeze. The pings go from a thread of their own, so that
// the server hosted on this tool's thread, busy with a long reply, never counts as the game's wait.
class Pings {
public:
    explicit Pings(const QString& display);
    ~Pings();
    Pings(const Pings&) = delete;
    Pings& operator=(const Pings&) = delete;

    bool connected() const { return m_connection != nullptr; }
    // Asks the top window of this process from now on, none before it shows one.
    void watch(qint64 pid);
    // Stops: the process has gone, and a wait that it never ended counts for nothing.
    void stop();
    // The longest wait since the last reset, in ms; one still going counts as long as it has lasted.
    double longest() const;
    void reset();
    int answered() const;

private:
    void tick();
    unsigned gameWindow() const;
    quint32 pixel() const;
    double longestLocked() const;

    // Guards everything below it; the connection is the pinging thread's alone once it runs.
    mutable std::mutex m_mutex;
    std::jthread m_pinging;
    bool m_running = false;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_root = 0;
    unsigned m_cover = 0;
    unsigned m_pidAtom = 0;
    qint64 m_pid = 0;
    unsigned m_window = 0;
    bool m_waiting = false;
    QElapsedTimer m_sent;
    QElapsedTimer m_sinceLast;
    double m_longest = 0;
    int m_answered = 0;
};

class Window {
public:
    // In the home, against the web base; `extra` adds to or overrides the game's environment.
    Window(QString program, QString display, QString home, QString web);
    ~Window();

    void start(const QProcessEnvironment& extra = {});
    void kill();
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    // All the game has printed, of every run.
    const QByteArray& printed() const { return m_printed; }

    // A tap in the design's points, which are the screen's pixels at 1280 x 720.
    void tap(int x, int y) const;
    // The same tap, sent without waiting for it: the finger lifts about 150 ms from now.
    void tapSoon(int x, int y);
    void type(const QString& text) const;
    // An X key name: "Escape", "BackSpace".
    void key(const QString& name) const;
    QImage picture() const;
    // Saves the picture under the name in the pictures folder, when there is one.
    void keepPicture(const QString& name) const;
    void setPictures(const QString& folder) { m_pictures = folder; }

    // Given to every start.
    QProcessEnvironment always;

private:
    void xdotool(const QStringList& arguments) const;

    QString m_program;
    QString m_display;
    QString m_home;
    QString m_web;
    QString m_pictures;
    QProcess m_process;
    QProcess m_tapping;
    QByteArray m_printed;
};

} // namespace quorvel::outside
