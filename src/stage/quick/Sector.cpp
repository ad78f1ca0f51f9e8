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

QImage Sector::cut(const QImage& whole, double percent, const QRect& area) const
{
    const QRect within = area & QRect({}, m_size);
    QImage image = whole.copy(within);
    if (whole.size() != m_size || image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    const float share = float(std::clamp(percent, 0.0, 100.0) / 100);
    for (int y = 0; y < within.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Place* place = m_places.data() + size_t(within.top() + y) * size_t(m_size.width()) + within.left();
        for (int x = 0; x < within.width(); ++x, ++place) {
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

bool Sector::changesBetween(const QRect& area, double percent, double otherPercent) const
{
    const double one = std::clamp(percent, 0.0, 100.0) / 100;
    const double other = std::clamp(otherPercent, 0.0, 100.0) / 100;
    const double least = std::min(one, other);
    const double most = std::max(one, other);
    if (least == most)
        return false;
    const Span span = spanOf(area);
    return most > span.from && least < span.to;
}

// A pixel's weight is 0 up to the share (along - 1/2) / round and full from (along + 1/2) / round: the span of an
// area runs from the least of the one to the greatest of the other.
Sector::Span Sector::spanOf(const QRect& area) const
{
    const QRect within = area & QRect({}, m_size);
    for (const auto& [known, span] : m_spans) {
        if (known == within)
            return span;
    }
    Span span{.from = 1, .to = 0};
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const Place* place = m_places.data() + size_t(y) * size_t(m_size.width()) + within.left();
        for (int x = 0; x < within.width(); ++x, ++place) {
            span.from = std::min(span.from, (place->along - 0.5F) / place->round);
            span.to = std::max(span.to, (place->along + 0.5F) / place->round);
        }
    }
    m_spans.emplace_back(within, span);
    return span;
}

} // namespace quorvel
