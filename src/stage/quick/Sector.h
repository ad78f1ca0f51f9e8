// Cuts the sector of a draining clock out of a picture, a pixel at a time, with an edge as smooth as a painted one.
#pragma once

#include <QImage>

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
    // What of `whole` (premultiplied, of this size) the first `percent` of the turn covers.
    QImage cut(const QImage& whole, double percent) const;

private:
    struct Place {
        // Pixels along the circle through the pixel's centre, from the top.
        float along;
        // That circle's length in pixels.
        float round;
    };

    QSize m_size;
    bool m_mirrored;
    std::vector<Place> m_places;
};

} // namespace quorvel
