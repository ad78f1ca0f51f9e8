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

// An area is cut as the whole would be there, and it is said to change exactly when some pixel of it would: every
// pair of percents, over every quarter and a band that straddles two, checked against the whole cut.
TEST(Sector, AnAreaCutsAndChangesAsTheWholeDoes)
{
    const QSize size(48, 48);
    const QImage whole = opaque(size);
    const QRect areas[] = {{24, 0, 24, 24}, {24, 24, 24, 24}, {0, 24, 24, 24}, {0, 0, 24, 24}, {20, 0, 8, 48}};
    const double percents[] = {0, 3, 24.9, 25.1, 40, 60, 77, 99.5, 100};
    for (const bool mirrored : {false, true}) {
        const Sector sector(size, mirrored);
        for (const QRect& area : areas) {
            for (const double one : percents) {
                const QImage cut = sector.cut(whole, one, area);
                EXPECT_EQ(cut, sector.cut(whole, one).copy(area)) << one << "% in " << area.x() << "," << area.y();
                for (const double other : percents) {
                    const bool differs = cut != sector.cut(whole, other, area);
                    // Saying "changed" where nothing did only costs a cut; the other way round shows a stale picture.
                    if (differs) {
                        EXPECT_TRUE(sector.changesBetween(area, one, other))
                            << one << "% to " << other << "% in " << area.x() << "," << area.y();
                    }
                }
            }
        }
        EXPECT_FALSE(sector.changesBetween(areas[2], 3, 24.9)) << "the end moved only through another quarter";
        EXPECT_FALSE(sector.changesBetween(mirrored ? areas[3] : areas[0], 60, 77)) << "a quarter that stays whole";
    }
}

} // namespace
} // namespace quorvel
