#include "support/Testing.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Tests run as root, where the web engine refuses its sandbox. A player's ./run keeps it.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // As the game's main does: web pages draw only where the graphics contexts are shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);

    quorvel::failTestsOnDefects();
    return RUN_ALL_TESTS();
}
