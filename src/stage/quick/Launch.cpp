/*
 * Shows a window filled with one picture and holds the constructor until a frame is on the screen
 * or the patience runs out. The wait is a local event loop, ended by a swapped frame or by a
 * timer. Without a picture the window stays unshown and nothing waits.
 */
#include "stage/Launch.h"

#include "stage/KeptPictures.h"
#include "stage/quick/Backstage.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>

namespace quorvel {
namespace {

// A whole window's picture, drawn as it is, pixel for pixel.
class LaunchPicture : public QQuickItem {
public:
    LaunchPicture(QQuickItem& parent, QImage picture) : QQuickItem(&parent), m_picture(std::move(picture))
    {
        setFlag(ItemHasContents);
    }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(m_picture));
            node->setOwnsTexture(true);
            // Nothing is kept twice: the texture holds its own copy of the pixels.
            m_picture = {};
        }
        node->setRect(boundingRect());
        return node;
    }

    QImage m_picture;
};

} // namespace

Launch::Launch(const QString& ground, const QString& folder, QSize frame, Millis patience)
{
    Backstage::chooseRenderLoop();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(frame);
    // The frame is in points, the picture in pixels: 400 by 300 at a ratio of 2 asks for 800 by
    // 600.
    QImage picture = KeptPictures::launchPicture(ground, folder, frame * m_window->devicePixelRatio());
    if (picture.isNull())
        return;
    m_picture = std::make_unique<LaunchPicture>(*m_window->contentItem(), std::move(picture));
    m_picture->setSize(frame);
    QEventLoop untilShown;
    QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &untilShown, [this, &untilShown] {
        m_shown = true;
        untilShown.quit();
    });
    QTimer::singleShot(patience, &untilShown, &QEventLoop::quit);
    m_window->show();
    // A frame swapped during show() has already called quit(), which does nothing to a loop not
    // yet running, so entering it then would wait for another frame or the timer.
    if (!m_shown)
        untilShown.exec();
}

Launch::~Launch() = default;

} // namespace quorvel
