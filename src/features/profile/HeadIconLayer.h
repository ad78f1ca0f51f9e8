// The full-screen viewer of a head picture, or of any picture: as high as the screen, over the dialog that opens it,
// and gone with that dialog. A tap anywhere closes it.
#pragma once

#include "stage/View.h"
#include "stage/Widgets.h"

#include <QImage>

namespace quorvel {

class HeadIconLayer final : public Layer {
public:
    explicit HeadIconLayer(Stage& stage);

    // A picture in memory: the whole head that a profile shows round.
    static Weak<HeadIconLayer> createSpriteWithTexture(const Node& parent, const QImage& picture);
    // A picture file.
    static Weak<HeadIconLayer> createImage(const Node& parent, const QString& path);
    // A picture of the game's own, by name.
    static Weak<HeadIconLayer> createPicture(const Node& parent, const QString& name);

private:
    static Weak<HeadIconLayer> over(const Node& parent);
    // Centred, and scaled alike both ways so that its height is the screen's.
    void place(const Picture& picture, Size natural) const;
};

} // namespace quorvel
