// Cuts the sector of a draining clock out of a picture, a pixel at a time, with an edge as smooth as a painted one.
#pragma once

#include <QImage>

#include <utility>
#include <vector>

namespace quorvel {

// The painter fills a shape a row at a time and hands a tall one to other threads, waiting for them at every frame;
// here each pixel's place on the circle is worked out once for the size, and a frame only weighs each pixel by it.
class Sector {
public:
    // Clockwise from the top, or counter-clockwise when mirrored, about the centre of a picture of this size.
    Sector(QSize size, bool mirrored);

    QSize size() const { return m_size; }
    bool mirrored() const { return m_mirrored; }
    // What of `whole` (premultiplied, of this size) the first `percent` of the turn covers; only `area` of it, when
    // given.
    QImage cut(const QImage& whole, double percent) const { return cut(whole, percent, QRect({}, m_size)); }
    QImage cut(const QImage& whole, double percent, const QRect& area) const;
    // Whether the pixels of `area` differ between a sector of one percent and of another.
    bool changesBetween(const QRect& area, double percent, double otherPercent) const;

private:
    struct Place {
        // Pixels along the circle through the pixel's centre, from the top.
        float along;
        // That circle's length in pixels.
        float round;
    };

    // The shares between which some pixel of an area is neither empty nor whole.
    struct Span {
        float from;
        float to;
    };
    Span spanOf(const QRect& area) const;

    QSize m_size;
    bool m_mirrored;
    std::vector<Place> m_places;
    mutable std::vector<std::pair<QRect, Span>> m_spans;
};

} // namespace quorvel
