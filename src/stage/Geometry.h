// Design points, with y growing upwards, and how the design area is fitted to a screen.
#pragma once

#include <QRectF>

namespace quorvel {

using Point = QPointF;
using Size = QSizeF;
// Its x and y are the lower left corner.
using Rect = QRectF;

inline constexpr Size designSize{1280, 720};
inline constexpr Point designCentre{640, 360};

constexpr Point centreOf(Size size)
{
    return {size.width() / 2, size.height() / 2};
}

// The point of a node, as a share of its size, that its position places and that it scales and turns about.
namespace anchor {
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point left{0, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point top{0.5, 1};
inline constexpr Point bottom{0.5, 0};
inline constexpr Point topLeft{0, 1};
inline constexpr Point topRight{1, 1};
inline constexpr Point bottomLeft{0, 0};
inline constexpr Point bottomRight{1, 0};
} // namespace anchor

// The whole design area is always visible; a screen of another shape shows more around it.
struct ScreenFit {
    enum class Policy { FixedWidth, FixedHeight };

    Policy policy;
    double pixelsPerPoint;
    Size visible;

    static ScreenFit of(Size frame)
    {
        const bool narrow = designSize.height() * frame.width() < designSize.width() * frame.height();
        const double scale = narrow ? frame.width() / designSize.width() : frame.height() / designSize.height();
        return {narrow ? Policy::FixedWidth : Policy::FixedHeight, scale, frame / scale};
    }

    // Where the design area's lower left corner lies on the screen.
    constexpr Point ScenePoint() const { return centreOf(visible) - designCentre; }
    // The screen's shape against the design's: 1 at 16:9, more on a wider one.
    constexpr double scaleSlector() const
    {
        return designSize.height() / visible.height() * (visible.width() / designSize.width());
    }
};

} // namespace quorvel
