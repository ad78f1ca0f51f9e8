// quorvel-bench [NAME...]: prints one "name value" line for each figure, the median of five runs, with its target,
// and fails when a figure misses it or cannot be measured.
#include "Figures.h"

#include "stage/Renderer.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <limits>

#include <unistd.h>

using namespace quorvel::bench;

namespace {

constexpr int runs = 5;

// False when the figure misses its target or cannot be measured.
bool report(const Figure& figure)
{
    std::vector<double> values;
    QString note;
    for (int run = 0; run < runs; ++run) {
        const Sample sample = figure.run();
        if (!sample.value) {
            std::printf("%s unmeasured: %s\n", qPrintable(figure.name), qPrintable(sample.note));
            std::fflush(stdout);
            return false;
        }
        values.push_back(*sample.value);
        note = sample.note;
    }
    const double value = median(values);
    if (std::isinf(figure.most)) {
        std::printf("%s %.*f  (%s)\n", qPrintable(figure.name), value < 10 ? 2 : 1, value, qPrintable(note));
        std::fflush(stdout);
        return true;
    }
    std::printf("%s %.*f  (at most %g: %s%s%s)\n", qPrintable(figure.name), value < 10 ? 2 : 1, value, figure.most,
                value <= figure.most ? "holds" : "MISSES", note.isEmpty() ? "" : "; ", qPrintable(note));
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
    const std::vector<Figure> figures{
        {"first_frame_ratio", 2, [&] { return firstFrameRatio(program); }},
        {"to_lobby_ms", 600, toLobby},
        {"dialog_open_ms", 25, dialogOpening},
        {"table_open_ms", 50, tableOpening},
        {"list_open_ms", 50, listOpening},
        {"frame_work_p99_ms", 4, frameWork},
        {"still_frames", 0, [&] { return stillFrames(program); }},
        {"memory_over_floor_mb", 80, [&] { return memoryOverFloor(program); }},
        {"web_view_open_ms", 1000, [&] { return webViewOpening(program); }},
        {"web_page_mb", std::numeric_limits<double>::infinity(), [&] { return webPageMemory(program, false); }},
        {"web_page_left_mb", 10, [&] { return webPageMemory(program, true); }},
        {"lobby_idle_cpu_pct", 10, [&] { return idleCpu(program, false); }},
        {"table_idle_cpu_pct", 15, [&] { return idleCpu(program, true); }},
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
