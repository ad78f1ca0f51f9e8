/*
 * Builds recipes for painting pictures and turns them into pixels. An Art made here holds its own
 * copy of the look, image or source art, and paints in points from the corner of its box.
 * rasterise makes room for the bleed, scales the painter from points to pixels and then calls the
 * recipe; sliced does the same with its source inside its own painting, and stretches the pieces.
 * multiply and turnGrey come afterwards and change finished pixels in place.
 */
#include "stage/Art.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {
namespace {

// Takes the length of a transformed horizontal unit, so a rotation does not disturb it: doubled
// and turned by 90 degrees, the terms are 0 and 2, and the result is still 2. The vertical scale
// is assumed to be equal.
double pixelsPerPointOf(const QPainter& painter)
{
    return std::hypot(painter.transform().m11(), painter.transform().m12());
}

// QPainter's own scaling drops pixels when it shrinks by more than half.
void paintSmoothly(QPainter& painter, const QRectF& box, const QImage& image)
{
    // At least one pixel each way, since scaling to an empty size gives a null image.
    const QSize pixels = (box.size() * pixelsPerPointOf(painter)).toSize().expandedTo({1, 1});
    painter.drawImage(box, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QLinearGradient downwards(const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void fillRounded(QPainter& painter, const QRectF& box, double radius, const QBrush& brush)
{
    // A radius of 100 in a box of 40 by 20 becomes 10, which makes a pill.
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(box, radius, radius);
}

template <class Change>
void changePixels(QImage& image, Change change)
{
    // Four bytes a pixel leave no padding at the end of a row, so the whole image can be walked as
    // one run. The change receives premultiplied colours and must return them so, with no channel
    // above alpha.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::transform(pixels, pixels + qsizetype(image.width()) * image.height(), pixels, change);
}

} // namespace

Art artOf(const Look& look)
{
    // Holds each value that paintLook reads; the ink is left out because it is not painted there.
    // A new field that alters the painting must be added, or two different looks would share a
    // texture.
    const QString key = QString::asprintf("look:%x:%x:%x:%g:%g:%g:%d", look.top.rgba(), look.bottom.rgba(),
                                          look.rim.rgba(), look.rimWidth, look.radius, look.shadow, look.gloss);
    // The shadow is moved down by its size and grown by up to 0.9 of it. A shadow of 4 thus
    // reaches 7.6 below the box, within the bleed of 8.
    return {.key = key,
            .paint =
                [look](QPainter& painter, Size size) {
                    paintLook(painter, {{}, size}, look);
                },
            .bleed = std::ceil(look.shadow * 2),
            .elastic = true};
}

Art artOf(const QImage& image)
{
    return {.key = "image:" + QString::number(image.cacheKey()),
            .naturalSize = image.deviceIndependentSize(),
            .paint = [image](QPainter& painter, Size size) {
                paintSmoothly(painter, {{}, size}, image);
            }};
}

Art sliced(const Art& art, const QRectF& stretch)
{
    if (art.elastic)
        return art;
    const auto paint = [art, stretch](QPainter& painter, Size size) {
        const double ratio = pixelsPerPointOf(painter);
        const Size natural = art.naturalSize;
        // Drawn at its natural size but at the target's pixel density, so the unscaled corners
        // stay sharp.
        const QImage source = rasterise(art, natural, ratio);
        const std::array fromX{0.0, stretch.left(), stretch.right(), natural.width()};
        const std::array fromY{0.0, stretch.top(), stretch.bottom(), natural.height()};
        // The far cut keeps its distance from the far edge. With a natural width of 40, a stretch
        // from 10 to 30 and a target of 100, the cuts fall at 0, 10, 90 and 100: the corners stay
        // 10 wide and the middle grows from 20 to 80.
        const std::array toX{0.0, stretch.left(), size.width() - natural.width() + stretch.right(), size.width()};
        const std::array toY{0.0, stretch.top(), size.height() - natural.height() + stretch.bottom(), size.height()};
        // Smoothed edges would leave seams between the slices.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const Point bleed(art.bleed, art.bleed);
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                // The source image begins with its bleed, so cuts are shifted before they become
                // pixels: a cut at 10 with a bleed of 8 and a ratio of 2 is pixel 36.
                const QRectF from((Point(fromX[column], fromY[row]) + bleed) * ratio,
                                  (Point(fromX[column + 1], fromY[row + 1]) + bleed) * ratio);
                painter.drawImage(QRectF(Point(toX[column], toY[row]), Point(toX[column + 1], toY[row + 1])), source,
                                  from);
            }
        }
    };
    const QString slices =
        QString::asprintf(":%g,%g,%g,%g", stretch.x(), stretch.y(), stretch.width(), stretch.height());
    return {.key = art.key + slices, .naturalSize = art.naturalSize, .paint = paint, .elastic = true};
}

QImage rasterise(const Art& art, Size size, double pixelsPerPoint)
{
    const Size whole = size + Size(art.bleed, art.bleed) * 2;
    QImage image((whole * pixelsPerPoint).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Art without a painter, or an empty size, gives a transparent image. A null image cannot be
    // painted on.
    if (!art.paint || size.isEmpty() || image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The pixel size was rounded, so the scale is taken from the real image: 10.4 points at one
    // pixel each give 10 pixels and a scale of about 0.96, and the art still fills the image
    // exactly.
    painter.scale(image.width() / whole.width(), image.height() / whole.height());
    painter.translate(art.bleed, art.bleed);
    art.paint(painter, size);
    return image;
}

void paintLook(QPainter& painter, const QRectF& box, const Look& look)
{
    const double radius = std::min({look.radius, box.width() / 2, box.height() / 2});
    if (look.shadow > 0) {
        // Three faint layers, largest first, overlap towards the middle, which softens the
        // shadow's edge.
        for (const double spread : {0.9, 0.45, 0.0}) {
            const double grown = look.shadow * spread;
            fillRounded(painter, box.translated(0, look.shadow).adjusted(-grown, 0, grown, grown), radius + grown,
                        QColor(0, 0, 0, 36));
        }
    }
    // The pen is centred on its line. A rim of 4 drawn on a body inset by 2 covers exactly the
    // outer 4 points of the box.
    const double inset = look.rimWidth / 2;
    const QRectF body = box.adjusted(inset, inset, -inset, -inset);
    fillRounded(painter, body, radius - inset, downwards(box, look.top, look.bottom));
    if (look.gloss) {
        const double margin = look.rimWidth + 3;
        const QRectF shine(box.left() + margin, box.top() + margin, box.width() - 2 * margin, box.height() * 0.44);
        fillRounded(painter, shine, radius - 3, downwards(shine, {255, 255, 255, 70}, {255, 255, 255, 8}));
    }
    if (look.rimWidth > 0) {
        painter.setPen(QPen(look.rim, look.rimWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body, std::max(radius - inset, 0.0), std::max(radius - inset, 0.0));
    }
}

void paintText(QPainter& painter, const QRectF& box, const QString& text, QFont font, const QColor& color,
               const QColor& outline)
{
    QPainterPath path;
    path.addText({}, font, text);
    // The font must have a pixel size; at 24 the outline is 3 wide.
    const double stroke = outline.alpha() > 0 ? font.pixelSize() / 8.0 : 0;
    const QRectF ink = path.boundingRect().adjusted(-stroke, -stroke, stroke, stroke);
    if (ink.isEmpty())
        return;
    // Centred on the capitals, so that marks above and below do not shift the line.
    const double middle = -QFontMetricsF(font).capHeight() / 2;
    // Twice the longer side, because the line stays centred on its capitals: ink reaching 14 above
    // the middle and 16 below needs a height of 32, not 30.
    const double reach = 2 * std::max(middle - ink.top(), ink.bottom() - middle);
    const double shrink = std::min({1.0, box.width() / ink.width(), box.height() / reach});
    painter.save();
    painter.translate(box.center());
    painter.scale(shrink, shrink);
    painter.translate(-ink.center().x(), -middle);
    // The outline goes first, so that the fill covers its inner half and the letters keep their
    // weight.
    if (stroke > 0)
        painter.strokePath(path, QPen(outline, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, color);
    painter.restore();
}

// A clock that changes colour as it drains tints its picture again at every frame: each channel's 256 products are
// worked out once, not at every pixel.
void multiply(QImage& image, const QColor& tint)
{
    using Products = std::array<quint8, 256>;
    // A value of 200 with a factor of 128 gives 100. No product exceeds its value, so
    // premultiplied colours stay within their alpha; a factor of 255 changes nothing.
    const auto productsBy = [](int factor) {
        Products products{};
        for (int value = 0; value < 256; ++value)
            products[value] = quint8(value * factor / 255);
        return products;
    };
    changePixels(image, [red = productsBy(tint.red()), green = productsBy(tint.green()),
                         blue = productsBy(tint.blue())](QRgb pixel) {
        return qRgba(red[qRed(pixel)], green[qGreen(pixel)], blue[qBlue(pixel)], qAlpha(pixel));
    });
}

void turnGrey(QImage& image, double factor)
{
    // The factor applies to the sum of the channels, so a third gives their plain average: 90, 60
    // and 30 become 60. The cap at alpha keeps the pixel valid when a larger factor brightens it.
    changePixels(image, [factor](QRgb pixel) {
        const int grey =
            std::min(qAlpha(pixel), int(std::lround(factor * (qRed(pixel) + qGreen(pixel) + qBlue(pixel)))));
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

} // namespace quorvel
