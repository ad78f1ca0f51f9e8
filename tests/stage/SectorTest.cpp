#include "stage/quick/Sector.h"

#include <gtest/gtest.h>

#include <array>

namespace quorvel {
namespace {

QImage opaque(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(200, 100, 50, 255));
    return image;
}

// How much of the pixel is left, 0 to 255.
int left(const QImage& image, QPoint pixel)
{
    return qAlpha(image.pixel(pixel));
}

TEST(Sector, KeepsTheTurnFromTheTopClockwiseOrMirrored)
{
    const QSize size(40, 40);
    const QImage whole = opaque(size);
    // Pixels well inside each quarter: top right, bottom right, bottom left, top left.
    const QPoint quarters[] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}};
    struct Case {
        double percent;
        bool mirrored;
        std::array<bool, 4> kept;
    };
    const Case cases[] = {
        {0, false, {false, false, false, false}},  {25, false, {true, false, false, false}},
        {50, false, {true, true, false, false}},   {99, false, {true, true, true, true}},
        {25, true, {false, false, false, true}},   {75, true, {false, true, true, true}},
        {-5, false, {false, false, false, false}}, {130, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        const Sector sector(size, c.mirrored);
        const QImage cut = sector.cut(whole, c.percent);
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(left(cut, quarters[quarter]), c.kept[quarter] ? 255 : 0)
                << c.percent << "% " << (c.mirrored ? "mirrored " : "") << "quarter " << quarter;
    }
}

TEST(Sector, ItsEdgeIsSmoothAndItsColoursStayPremultiplied)
{
    const QSize size(64, 64);
    const QImage cut = Sector(size, false).cut(opaque(size), 50);
    // The end lies on the vertical through the centre, between columns 31 and 32, at the bottom: the pixels it
    // crosses at an angle are partly kept.
    int partial = 0;
    for (int x = 28; x < 36; ++x) {
        for (int y = 33; y < 64; ++y) {
            const QRgb pixel = cut.pixel(x, y);
            partial += qAlpha(pixel) > 0 && qAlpha(pixel) < 255;
            EXPECT_LE(qRed(pixel), qAlpha(pixel));
        }
    }
    EXPECT_EQ(left(cut, {40, 50}), 255);
    EXPECT_EQ(left(cut, {24, 50}), 0);
    // A half turn ends straight down, on a pixel boundary: nothing is half cut there but near the centre.
    EXPECT_LT(partial, 8);

    const QImage slanted = Sector(size, false).cut(opaque(size), 37.5);
    int slantedPartial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            slantedPartial += qAlpha(slanted.pixel(x, y)) % 255 != 0;
    EXPECT_GT(slantedPartial, 20) << "a slanted end is drawn with a hard edge";
}

} // namespace
} // namespace quorvel
