#include "app/MyApp.h"
#include "platform/Device.h"
#include "stage/Fonts.h"
#include "stage/Launch.h"
#include "stage/Renderer.h"
#include "stage/Stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

#include <exception>

namespace {

// Nothing of ours throws; what a library does is printed, and the game goes on.
class Application : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QGuiApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            const QByteArray rule(40, '-');
            qCritical("%s\nERROR: %s\n\nwhile delivering event %d\n%s", rule.data(), error.what(), int(event->type()),
                      rule.data());
            return false;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace quorvel;

    tuneAllocator();
    Application application(argc, argv);
    Application::setApplicationName("Quorvel");
    listFontsAside();
    const QString renderer = chooseRenderer();

    const Deployment deployment = Deployment::fromEnvironment();
    const std::unique_ptr<Launch> window = launch(deployment);
    SystemClock clock;
    Device device(clock, deployment);
    // Archives that ship with the program lie beside it.
    device.resources.setSearchPaths({Application::applicationDirPath()});
    Stage stage(clock, device.resources, device.deployment.frame, window.get());
    qInfo("frame size: %d x %d", device.deployment.frame.width(), device.deployment.frame.height());
    qInfo("renderer: %s", qPrintable(renderer));

    MyApp app(device, stage);
    app.exited.listen(app, [] { Application::exit(); });
    app.run();

    // The icon is painted once the first picture is up, which it would hold back, and after whatever else has been
    // told of that picture.
    Lifetime untilFirstFrame;
    stage.frameShown.listen(untilFirstFrame, [&] {
        clock.after(app, 0ms, [&] { stage.window().setIcon(QPixmap::fromImage(stage.gallery().image("chip/1/", 2))); });
        untilFirstFrame.end();
    });
    stage.window().setMinimumSize({640, 360});
    stage.window().show();
    return Application::exec();
}
