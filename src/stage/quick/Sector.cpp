#include "stage/quick/Sector.h"

#include <QtMath>

#include <algorithm>

namespace quorvel {
namespace {

constexpr int fullWeight = 256;

// 0 to 256: how much of the pixel lies on the inner side of an edge at `distance` pixels (positive inside).
int weightOf(float distance)
{
    return int(std::clamp(distance + 0.5F, 0.0F, 1.0F) * fullWeight);
}

QRgb weighed(QRgb pixel, int weight)
{
    // Premultiplied, so that every channel scales alike.
    const quint32 redBlue = ((pixel & 0x00ff00ffU) * quint32(weight)) >> 8 & 0x00ff00ffU;
    const quint32 alphaGreen = ((pixel >> 8 & 0x00ff00ffU) * quint32(weight)) & 0xff00ff00U;
    return redBlue | alphaGreen;
}

} // namespace

Sector::Sector(QSize size, bool mirrored) : m_size(size), m_mirrored(mirrored)
{
    m_places.reserve(size_t(std::max(0, size.width() * size.height())));
    const double centreX = size.width() / 2.0;
    const double centreY = size.height() / 2.0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double across = (x + 0.5 - centreX) * (mirrored ? -1 : 1);
            const double down = y + 0.5 - centreY;
            // The centre pixel's circle is taken as half a pixel wide, so that the edge there stays a pixel thick.
            const double radius = std::max(std::hypot(across, down), 0.5);
            double turn = std::atan2(across, -down) / (2 * M_PI);
            if (turn < 0)
                turn += 1;
            const double round = 2 * M_PI * radius;
            m_places.push_back({.along = float(turn * round), .round = float(round)});
        }
    }
}

QImage Sector::cut(const QImage& whole, double percent) const
{
    QImage image = whole.copy();
    if (image.size() != m_size || image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    const float share = float(std::clamp(percent, 0.0, 100.0) / 100);
    const Place* place = m_places.data();
    for (int y = 0; y < m_size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_size.width(); ++x, ++place) {
            if (row[x] == 0)
                continue;
            // Inside the end of the sector, and past its start at the top.
            const int weight = weightOf(share * place->round - place->along) * weightOf(place->along) / fullWeight;
            if (weight < fullWeight)
                row[x] = weight == 0 ? 0 : weighed(row[x], weight);
        }
    }
    return image;
}

} // namespace quorvel
