#include "stage/Renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace quorvel {
namespace {

// Empty when there is no OpenGL at all.
QString openGlRenderer()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

// A GPU shows itself as a device of the kernel's rendering manager. Where there is none, any OpenGL is a software
// rasteriser, and asking it which one would load it whole, its compiler and tens of megabytes with it, for the start
// to hear only that.
bool lacksRenderDevice()
{
#ifdef Q_OS_LINUX
    return QDir("/dev/dri").entryList({"renderD*", "card*"}, QDir::AllEntries | QDir::System).isEmpty();
#else
    return false;
#endif
}

} // namespace

// The names under which the usual software implementations of OpenGL report themselves: Mesa's, those of the
// emulators and remote desktops, and the systems' own fallbacks where no driver is installed.
bool isSoftwareRasteriser(const QString& openGlRenderer)
{
    static const QStringList names{"llvmpipe",
                                   "softpipe",
                                   "swiftshader",
                                   "software rasterizer",
                                   "swrast",
                                   "lavapipe",
                                   "gdi generic",
                                   "microsoft basic render driver",
                                   "apple software renderer"};
    const QString lower = openGlRenderer.toLower();
    return std::ranges::any_of(names, [&](const QString& name) { return lower.contains(name); });
}

QString chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return "as QT_QUICK_BACKEND says: " + qEnvironmentVariable("QT_QUICK_BACKEND");
    // Only the desktop's own platforms offer OpenGL; the others pick their renderer themselves.
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "wayland" && platform != "windows" && platform != "cocoa")
        return "the platform's own";
    if (lacksRenderDevice()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return "software, for want of a GPU";
    }
    const QString renderer = openGlRenderer();
    if (!renderer.isEmpty() && !isSoftwareRasteriser(renderer))
        return "the GPU's: " + renderer;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return renderer.isEmpty() ? "software, for want of OpenGL" : "software, in place of " + renderer;
}

} // namespace quorvel
