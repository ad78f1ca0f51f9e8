/*
 * Builds pictures whose effect is worked out while they are painted, by wrapping one paint
 * function in another. Rounding and clipping first draw the inner picture into an image of the
 * device's pixel size, change that image and draw it into the box. Blur alone stores a finished
 * image at once.
 */
#include "ui/ShaderUtils.h"

#include "base/Fill.h"

#include <QPainter>

namespace quorvel {
namespace {

// What `paint` draws in a box, as pixels of the size that the box takes on the painter's device.
QImage painted(const Art& art, const QPainter& painter, Size size)
{
    // The length of the transformed x axis is the scale, whatever the rotation.
    const QTransform transform = painter.deviceTransform();
    QImage image = rasterise({.paint = art.paint}, size, std::hypot(transform.m11(), transform.m12()));
    image.setDevicePixelRatio(1);
    return image;
}

// A named type and not a lambda, so that `setSpriteBorderRadius` can find it in a paint function
// and get the plain picture back.
struct RoundedPaint {
    Art plain;
    Size size;
    CornerRadii radii;
    double gap;

    void operator()(QPainter& painter, Size box) const
    {
        painter.drawImage(QRectF({}, box), rounded(painted(plain, painter, box), size, radii, gap));
    }
};

} // namespace

// `done` runs before the return, and also for an empty picture.
void setSpriteBlur(const Picture& sprite, const Callback& done)
{
    if (sprite) {
        // One pixel a point is all that a blurred picture needs.
        const Size size = sprite.size();
        sprite.setImage(blurred(rasterise({.paint = sprite.art().paint}, size, 1), size));
    }
    if (done)
        done();
}

void setSpriteBorderRadius(const Picture& sprite, CornerRadii radii, std::optional<Size> size, double gap)
{
    Art plain = sprite.art();
    // A second rounding replaces the first instead of rounding its result. `earlier` points into
    // `plain`, so the copy must be made before the assignment overwrites it.
    if (const auto* earlier = plain.paint.target<RoundedPaint>())
        plain = Art(earlier->plain);
    if (radii == CornerRadii()) {
        sprite.setArt(plain);
        return;
    }
    const Size box = size.value_or(sprite.size());
    QString key = plain.key + ":circle_effect";
    for (const double value :
         {box.width(), box.height(), radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft, gap})
        key += u':' + QString::number(value, 'g', 14);
    sprite.setArt({.key = key, .naturalSize = plain.naturalSize, .paint = RoundedPaint{plain, box, radii, gap}});
}

Art clippedArt(const Art& content, const Art& stencil)
{
    const auto paintCentred = [content](QPainter& painter, Size box) {
        if (!content.paint || content.naturalSize.isEmpty())
            return;
        // The bound keeps a picture of absurd shape from costing gigabytes.
        const Size size = (content.naturalSize * (box.height() / content.naturalSize.height())).boundedTo(box * 8);
        // A content of 400 by 100 in a box of 50 by 50 becomes 200 by 50 and starts at -75, so
        // that its middle shows.
        painter.translate((box.width() - size.width()) / 2, 0);
        content.paint(painter, size);
    };
    const auto paint = [paintCentred, stencil](QPainter& painter, Size box) {
        QImage image = painted({.paint = paintCentred}, painter, box);
        QPainter cutter(&image);
        // Keeps the image's pixels in the measure of the stencil's opacity and clears the rest.
        cutter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cutter.drawImage(image.rect(), painted(stencil, painter, box));
        cutter.end();
        painter.drawImage(QRectF({}, box), image);
    };
    return {.key = fill("%s:in:%s", content.key, stencil.key), .naturalSize = stencil.naturalSize, .paint = paint};
}

Art spreadText(const QString& text, const QFont& font, Size box, const QColor& color, double spread)
{
    const auto paint = [=](QPainter& painter, Size size) {
        constexpr int directions = 16;
        painter.setFont(font);
        painter.setPen(color);
        // The text is drawn 16 times around a circle, 22.5 degrees apart; with no spread once is
        // enough.
        for (int step = 0; step < (spread > 0 ? directions : 1); ++step) {
            const Point shift = QLineF::fromPolar(spread, 360.0 * step / directions).p2();
            painter.drawText(QRectF(shift, size), Qt::AlignHCenter | Qt::TextDontClip, text);
        }
    };
    return {.key = fill("spread:%s:%d:%s:%s", font.key(), color.rgba(), QString::number(spread), text),
            .naturalSize = box,
            .paint = paint,
            .bleed = std::ceil(spread)};
}

} // namespace quorvel
