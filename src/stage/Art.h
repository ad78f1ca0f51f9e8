// A picture as a way to paint it, so that it can be rasterised at whatever size the screen needs.
#pragma once

#include "stage/Geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>
#include <optional>

class QPainter;

namespace quorvel {

struct Art {
    // Pictures of equal key and pixel size share one texture.
    QString key;
    Size naturalSize;
    // Paints the box from (0, 0) to the size, y downwards as QPainter has it.
    std::function<void(QPainter&, Size)> paint;
    // How far the painting may reach beyond its box, for a shadow.
    double bleed = 0;
    // Looks right at any size and shape, so it never needs slicing.
    bool elastic = false;
};

// Makes the art for whatever follows the family's prefix in a picture's name.
using ArtFamily = std::function<std::optional<Art>(const QString& rest)>;

// How a rounded plate is finished. The theme names these ("plate", "gold", "well"...).
struct Look {
    QColor top = Qt::transparent;
    QColor bottom = Qt::transparent;
    QColor rim = Qt::transparent;
    // The colour of text on it.
    QColor ink = Qt::white;
    double rimWidth = 0;
    // Capped at half the shorter side, so a large radius gives a pill or a disc.
    double radius = 0;
    double shadow = 0;
    bool gloss = false;
};

Art artOf(const Look& look);
Art artOf(const QImage& image);
// Keeps the corners outside `stretch` (from the top left, in the art's natural size) unscaled.
Art sliced(const Art& art, const QRectF& stretch);

// Includes the bleed.
QImage rasterise(const Art& art, Size size, double pixelsPerPoint);

void paintLook(QPainter& painter, const QRectF& box, const Look& look);
// One centred line, shrunk to fit the box.
void paintText(QPainter& painter, const QRectF& box, const QString& text, QFont font, const QColor& color,
               const QColor& outline = Qt::transparent);

void multiply(QImage& image, const QColor& tint);
void turnGrey(QImage& image, double factor);

} // namespace quorvel
