/*
 * Lays one picture over a dialog at the full height of the screen. The three ways to open it
 * differ in where the picture comes from; each makes the viewer by over, as a child of the given
 * node, and hands the picture to place.
 */
#include "features/profile/HeadIconLayer.h"

#include "stage/Stage.h"
#include "stage/Widgets.h"

#include <QImageReader>

namespace quorvel {
namespace {

// Above everything else of the dialog.
constexpr int viewerZ = 1000;

} // namespace

HeadIconLayer::HeadIconLayer(Stage& stage) : Layer(stage, "headIcon")
{
    find("panel_mask").onTap([this] { remove(); });
}

Weak<HeadIconLayer> HeadIconLayer::over(const Node& parent)
{
    const Weak<HeadIconLayer> viewer = View::create<HeadIconLayer>(*parent.stage());
    parent.addChild(viewer.node(), viewerZ);
    return viewer;
}

Weak<HeadIconLayer> HeadIconLayer::createSpriteWithTexture(const Node& parent, const QImage& picture)
{
    const Weak<HeadIconLayer> viewer = over(parent);
    const Picture shown = Picture::make(viewer->stage());
    shown.setImage(picture);
    viewer->place(shown, picture.size());
    return viewer;
}

Weak<HeadIconLayer> HeadIconLayer::createImage(const Node& parent, const QString& path)
{
    QImageReader reader(path);
    // Turns a photo upright by the orientation stored in its file. A file that cannot be read
    // gives a null image, and the viewer then opens without a picture.
    reader.setAutoTransform(true);
    return createSpriteWithTexture(parent, reader.read());
}

Weak<HeadIconLayer> HeadIconLayer::createPicture(const Node& parent, const QString& name)
{
    const Weak<HeadIconLayer> viewer = over(parent);
    const Picture shown = Picture::make(viewer->stage(), name);
    viewer->place(shown, shown.size());
    return viewer;
}

void HeadIconLayer::place(const Picture& picture, Size natural) const
{
    // An empty size would make the scale below a division by zero.
    if (natural.isEmpty())
        return;
    picture.setName("imgHead");
    picture.setSize(natural);
    picture.setAnchor(anchor::centre);
    picture.setPosition(centreOf(designSize));
    // On a screen 720 high, a picture 200 high is scaled by 3.6, its width alike.
    picture.setScale(stage().visibleSize().height() / natural.height());
    layout().addChild(picture);
}

} // namespace quorvel
