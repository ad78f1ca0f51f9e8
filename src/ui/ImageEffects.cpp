#include "ui/ImageEffects.h"

#include <cmath>

namespace quorvel {
namespace {

// Gives every pixel the colour that `shade` makes of its old colour and its position.
QImage mapPixels(const QImage& image, const auto& shade)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = shade(line[x], x, y);
    }
    return result;
}

// The weights are a product of one for each axis, so two passes of a few samples do the work of their square.
QImage blurredAlong(QPoint axis, const QImage& image, double pixelsPerPoint, double radius, int samples)
{
    std::vector<std::pair<QPoint, int>> taps;
    for (int step = 1 - samples; step < samples; ++step)
        taps.emplace_back(axis * qRound(step * radius / samples * pixelsPerPoint), samples - std::abs(step));
    const int total = samples * samples;
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const int width = image.width();
    const int height = image.height();

    return mapPixels(image, [&](QRgb, int x, int y) {
        int red = total / 2, green = total / 2, blue = total / 2;
        for (const auto& [offset, weight] : taps) {
            const QRgb sample =
                pixels[std::clamp(y + offset.y(), 0, height - 1) * width + std::clamp(x + offset.x(), 0, width - 1)];
            red += qRed(sample) * weight;
            green += qGreen(sample) * weight;
            blue += qBlue(sample) * weight;
        }
        return qRgb(red / total, green / total, blue / total);
    });
}

double coverage(QPointF at, QSizeF size, const CornerRadii& radii, double gap)
{
    const auto fade = [gap](double inside) { return gap > 0 ? std::clamp(inside / gap, 0.0, 1.0) : inside > 0; };
    const double left = at.x(), top = at.y(), right = size.width() - left, bottom = size.height() - top;
    const std::array<double, 3> corners[] = {{radii.topLeft, left, top},
                                             {radii.topRight, right, top},
                                             {radii.bottomRight, right, bottom},
                                             {radii.bottomLeft, left, bottom}};
    for (const auto& [radius, across, along] : corners) {
        if (across < radius && along < radius)
            return fade(radius - std::hypot(radius - across, radius - along));
    }
    for (const double edge : {right, left, bottom, top}) {
        if (edge < gap)
            return fade(edge);
    }
    return 1;
}

} // namespace

QImage blurred(const QImage& image, QSizeF size, double radius, int samples)
{
    const QImage opaque = mapPixels(image, [](QRgb pixel, int, int) { return pixel | 0xFF000000; });
    if (radius <= 0 || samples <= 1 || size.isEmpty())
        return opaque;
    const QImage across = blurredAlong({1, 0}, opaque, image.width() / size.width(), radius, samples);
    return blurredAlong({0, 1}, across, image.height() / size.height(), radius, samples);
}

QImage rounded(const QImage& image, QSizeF size, CornerRadii radii, double gap)
{
    const QSizeF pixel(size.width() / image.width(), size.height() / image.height());
    return mapPixels(image, [&](QRgb colour, int x, int y) {
        const double shown = coverage({(x + 0.5) * pixel.width(), (y + 0.5) * pixel.height()}, size, radii, gap);
        return shown > 0 ? qRgba(qRed(colour), qGreen(colour), qBlue(colour), qRound(qAlpha(colour) * shown)) : 0;
    });
}

} // namespace quorvel
