// quorvel-bench [NAME...]: prints one "name value" line for each figure, with its target, and fails when a figure
// misses it or cannot be measured. Each figure is the median of several runs (five, or three for those that walk every
// screen), printed with the spread of the runs, lowest to highest. The machine may be shared and busy, so a time is
// never judged alone: each run also times a reference of the same kind, and the figure is the program's share over
// it. The first frame is a multiple of an empty window's, from the start of the process to the first frame on the
// screen, the two started one after the other. A dialog's opening is what it takes over an empty dialog's, opened
// in the same way in the same run; a list's over an empty list's of as many rows, opened and drawn as a full window;
// a table's over an empty scene's. The memory figure is what the client holds once it has opened and closed every
// screen, tables included, over what an empty window holds.
#include "Figures.h"
#include "Race.h"

#include "stage/Renderer.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <limits>

#include <unistd.h>

using namespace quorvel::bench;

namespace {

// False when the figure misses its target or cannot be measured.
bool report(const Figure& figure)
{
    std::vector<double> values;
    std::vector<double> references;
    QString note;
    for (int run = 0; run < figure.runs; ++run) {
        const Sample sample = figure.run();
        if (!sample.value) {
            std::printf("%s unmeasured: %s\n", qPrintable(figure.name), qPrintable(sample.note));
            std::fflush(stdout);
            return false;
        }
        values.push_back(*sample.value);
        if (sample.reference)
            references.push_back(*sample.reference);
        note = sample.note;
    }
    const double value = median(values);
    const int digits = value < 10 ? 2 : 1;
    const auto [lowest, highest] = std::ranges::minmax(values);
    QString spread =
        QString("%1-%2 over %3 runs").arg(lowest, 0, 'f', digits).arg(highest, 0, 'f', digits).arg(values.size());
    if (!references.empty())
        spread += QString("; %1 %2 ms").arg(figure.reference).arg(median(references), 0, 'f', 2);
    // A figure without a bar is printed for what it tells.
    if (std::isinf(figure.most)) {
        std::printf("%s %.*f  (%s%s%s)\n", qPrintable(figure.name), digits, value, qPrintable(spread),
                    note.isEmpty() ? "" : "; ", qPrintable(note));
        std::fflush(stdout);
        return true;
    }
    std::printf("%s %.*f  (%s; at most %g: %s%s%s)\n", qPrintable(figure.name), digits, value, qPrintable(spread),
                figure.most, value <= figure.most ? "holds" : "MISSES", note.isEmpty() ? "" : "; ", qPrintable(note));
    std::fflush(stdout);
    return value <= figure.most;
}

// The client's log would bury the figures.
void keepOnlyCritical(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(keepOnlyCritical);
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // The web engine refuses its sandbox to root, as the tests and CI run; anyone else keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A child that measures a real window gets a display, and the renderer that the client itself picks.
    if (const QByteArray display = qgetenv("QUORVEL_DISPLAY"); !display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("QUORVEL_DISPLAY"))
        quorvel::chooseRenderer();
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == "--child")
        return child(arguments[1]);

    const QString program = QGuiApplication::applicationFilePath();
    Race race(program);
    // Against the reference poker program a new player's start is to be the lighter and the sooner; an empty window's
    // figures are printed for what they tell.
    const double raceBar = race.hasReferenceProgram() ? 1 : std::numeric_limits<double>::infinity();
    const std::vector<Figure> figures{
        {"first_frame_ratio", 1.5, [&] { return firstFrameRatio(program); }, 5, "an empty window"},
        {"new_first_frame_ratio", raceBar, [&, start = 0]() mutable { return race.firstFrame(start++); }, Race::starts,
         race.reference()},
        {"new_memory_ratio", raceBar, [&, start = 0]() mutable { return race.memory(start++); }, Race::starts},
        {"to_lobby_ms", 600, toLobby},
        {"dialog_open_ms", 25, dialogOpening, 3, "over an empty dialog's"},
        {"table_open_ms", 50, tableOpening, 5, "over an empty scene's"},
        {"list_open_ms", 50, listOpening, 5, "over an empty list's"},
        {"frame_work_p99_ms", 4, frameWork},
        {"still_frames", 0, [&] { return stillFrames(program); }},
        {"memory_over_floor_mb", 60, [&] { return memoryOverFloor(program); }, 3},
        {"web_view_open_ms", 1000, [&] { return webViewOpening(program); }},
        {"web_page_mb", std::numeric_limits<double>::infinity(), [&] { return webPageMemory(program, false); }},
        {"web_page_left_mb", 10, [&] { return webPageMemory(program, true); }},
        {"lobby_idle_cpu_pct", 2, [&] { return idleCpu(program, false); }},
        {"table_idle_cpu_pct", 5, [&] { return idleCpu(program, true); }},
        {"burst_peak_mb", 50, [&] { return burstPeak(program); }},
        {"burst_stall_ms", 250, [&] { return burstStall(program); }},
        {"parse_ns_per_packet", 500, parsing},
    };
    bool held = true;
    for (const Figure& figure : figures) {
        if (arguments.isEmpty() || arguments.contains(figure.name))
            held = report(figure) && held;
    }
    return held ? 0 : 1;
}
