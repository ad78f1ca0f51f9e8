#include "Race.h"
#include "Children.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <set>

namespace quorvel::bench {
namespace {

// The reference poker program's executable, and where Debian puts games, which a player's PATH holds.
constexpr const char* referenceProgram = "pokerth";
constexpr const char* gamesFolder = "/usr/games";
// How long after its start a program's memory is read.
constexpr Millis memoryAfter = 3s;
constexpr Millis look = 10ms;
// A window that shows only its fill is not drawn yet: a drawn one shows this many colours besides the black screen.
constexpr int drawnColours = 3;
constexpr int gridStep = 8;
// What a watched start may take at most.
constexpr int longestStart = 30'000;

bool isDrawn(const QImage& screen)
{
    std::set<QRgb> colours;
    for (int y = 0; y < screen.height(); y += gridStep) {
        for (int x = 0; x < screen.width(); x += gridStep) {
            const QRgb pixel = screen.pixel(x, y) & RGB_MASK;
            if (pixel != 0)
                colours.insert(pixel);
            if (colours.size() >= size_t(drawnColours))
                return true;
        }
    }
    return false;
}

// The resident megabytes of a process, read from outside.
double residentMegabytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

QString findReference()
{
    QStringList folders = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    folders.append(gamesFolder);
    return QStandardPaths::findExecutable(referenceProgram, folders);
}

// The least a window that shows something takes: three bands of colour, painted once.
class EmptyWindow : public QRasterWindow {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int band = height() / drawnColours;
        for (const auto& [index, colour] : {std::pair{0, Qt::darkRed}, {1, Qt::darkGreen}, {2, Qt::darkBlue}})
            painter.fillRect(0, index * band, width(), band, colour);
    }
};

} // namespace

int emptyWindow()
{
    EmptyWindow window;
    window.resize(1280, 720);
    window.show();
    return QCoreApplication::exec();
}

// On the display that this child was given: starts the program that the environment names, in a home of its own,
// watches the screen until it shows a drawn window, and reads the program's memory 3 s after its start. Prints the
// milliseconds to the drawn window and the megabytes.
int watchStart()
{
    const QStringList command = qEnvironmentVariable("QUORVEL_BENCH_START").split(u'\n', Qt::SkipEmptyParts);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (command.isEmpty() || !screen)
        return 1;
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("QUORVEL_HOME", home.path());
    environment.remove("QT_QPA_PLATFORM");
    QProcess target;
    target.setProcessEnvironment(environment);
    target.setStandardOutputFile(QProcess::nullDevice());
    target.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer sinceStart;
    std::optional<double> drawnAfter;
    double megabytes = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const qint64 elapsed = sinceStart.elapsed();
        if (!drawnAfter && isDrawn(screen->grabWindow(0).toImage()))
            drawnAfter = double(sinceStart.nsecsElapsed()) / 1e6;
        if (elapsed >= memoryAfter.count() && megabytes == 0)
            megabytes = residentMegabytes(target.processId());
        if ((drawnAfter && megabytes > 0) || elapsed > longestStart || target.state() == QProcess::NotRunning)
            QCoreApplication::exit(0);
    });
    sinceStart.start();
    target.start(command.front(), command.mid(1));
    watch.start(look);
    QCoreApplication::exec();
    target.kill();
    target.waitForFinished(10'000);
    if (!drawnAfter || megabytes == 0)
        return 1;
    say(QByteArray::number(*drawnAfter, 'f', 1) + ' ' + QByteArray::number(megabytes, 'f', 1));
    return 0;
}

Race::Race(const QString& program) : m_program(program), m_reference(findReference()) {}

QString Race::reference() const
{
    return m_reference.isEmpty() ? "an empty window" : "the reference poker program";
}

void Race::run()
{
    m_ran = true;
    const VirtualDisplay display;
    if (display.display.size() < 2)
        return;
    const LocalServer server(m_program);
    const QString client = QFileInfo(m_program).dir().filePath("quorvel");
    const QStringList reference =
        m_reference.isEmpty() ? QStringList{m_program, "--child", "empty-window"} : QStringList{m_reference};
    // One start of each in turn, so that what else the machine does weighs on both alike.
    for (int start = 0; start < starts; ++start) {
        const auto watched = [&](const QStringList& command) -> std::optional<std::pair<double, double>> {
            const Run run = runChild(m_program, "watch-start", server.web, {}, display.display,
                                     {{"QUORVEL_BENCH_START", command.join(u'\n')}});
            if (!run.lastLine)
                return std::nullopt;
            const QList<QByteArray> figures = run.lastLine->split(' ');
            return std::pair(figures.value(0).toDouble(), figures.value(1).toDouble());
        };
        const auto ours = watched({client});
        const auto theirs = watched(reference);
        if (!ours || !theirs)
            return;
        m_client.push_back(*ours);
        m_references.push_back(*theirs);
    }
}

Sample Race::firstFrame(int start)
{
    if (!m_ran)
        run();
    if (size_t(start) >= m_client.size())
        return {.note = "a start drew no window"};
    const auto [ours, theirs] = std::pair(m_client[start].first, m_references[start].first);
    return {.value = ours / theirs,
            .note = QString("a new player's first drawn frame, %1 ms; in a real window, starts interleaved")
                        .arg(ours, 0, 'f', 0),
            .reference = theirs};
}

Sample Race::memory(int start)
{
    if (!m_ran)
        run();
    if (size_t(start) >= m_client.size())
        return {.note = "a start drew no window"};
    const auto [ours, theirs] = std::pair(m_client[start].second, m_references[start].second);
    return {.value = ours / theirs,
            .note = QString("resident 3 s after a new player's start, %1 MB against %2 MB")
                        .arg(ours, 0, 'f', 1)
                        .arg(theirs, 0, 'f', 1)};
}

} // namespace quorvel::bench
