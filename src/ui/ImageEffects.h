// Effects on the pixels of a picture. They run on the processor, so every renderer shows the same.
#pragma once

#include <QImage>

namespace quorvel {

// A tent-shaped blur of `samples` steps to each side, within `radius` points of a picture shown at `size`. Opaque.
QImage blurred(const QImage& image, QSizeF size, double radius = 8, int samples = 4);

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static constexpr CornerRadii all(double radius) { return {radius, radius, radius, radius}; }
    bool operator==(const CornerRadii&) const = default;
};

// Rounds the corners of a picture shown at `size` and fades its outline over `gap` points.
QImage rounded(const QImage& image, QSizeF size, CornerRadii radii, double gap = 3);

} // namespace quorvel
