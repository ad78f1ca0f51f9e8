#include "stage/Art.h"
#include "platform/Resources.h"
#include "stage/Gallery.h"
#include "support/Testing.h"

#include <QPainter>
#include <QTemporaryDir>

#include <malloc.h>

namespace quorvel {
namespace {

// What the C library has handed out and not had back.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

QImage glyphPicture(const QString& glyph)
{
    QImage image(136, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintGlyph(painter, image.rect(), glyph);
    return image;
}

// Where the ink is, and whether any of it is coloured.
std::pair<QRect, bool> inkOf(const QImage& image)
{
    QRect ink;
    bool coloured = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            ink |= QRect(x, y, 1, 1);
            coloured = coloured || qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
        }
    }
    return {ink, coloured};
}

// Each emoji is painted once into its art, which the texture cache keeps while it is wanted: a second copy of its
// pixels, kept for good, would grow with every face that a chat or a table ever showed.
TEST(ArtTest, AnEmojiIsPaintedInColourAndNothingOfItStaysOnceItsPictureHasGone)
{
    // Whatever the font costs to open is paid before counting.
    (void)glyphPicture("👑");
    const qint64 before = heapBytes();
    for (char32_t face = U'\U0001F600'; face <= U'\U0001F64F'; ++face) {
        const QString glyph = QString::fromUcs4(&face, 1);
        const auto [ink, coloured] = inkOf(glyphPicture(glyph));
        SCOPED_TRACE(qPrintable(glyph));
        EXPECT_TRUE(coloured);
        // Faces lean one way or the other, a little.
        EXPECT_GT(ink.width() * ink.height(), 80 * 80);
        EXPECT_NEAR(ink.center().x(), 68, 8);
        EXPECT_NEAR(ink.center().y(), 64, 8);
    }
    // Eighty faces of 50 kB each.
    EXPECT_LT(heapBytes() - before, 1 << 20);
}

// Picture files that an update brought are read once and kept while there is room: a player who looked through a
// thousand of them holds only the newest few.
TEST(ArtTest, PictureFilesReadFromDiskAreKeptWithinTheirBound)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("pictures"));
    constexpr int files = 40;
    QImage plain(512, 512, QImage::Format_ARGB32);
    for (int file = 0; file < files; ++file) {
        plain.fill(QColor(file * 6, 90, 200));
        ASSERT_TRUE(plain.save(QString("%1/pictures/big%2.png").arg(folder.path()).arg(file)));
    }
    Resources resources;
    resources.setSearchPaths({folder.path()});
    Gallery gallery(resources, [](const QString& key) { return key; });
    (void)gallery.art("big0");
    const qint64 before = heapBytes();
    for (int file = 0; file < files; ++file) {
        const Art art = gallery.art(QString("big%1").arg(file));
        EXPECT_EQ(art.naturalSize, Size(512, 512));
    }
    // A megabyte each, decoded.
    EXPECT_LT(heapBytes() - before, Gallery::filesBytes + (4 << 20));
    // One asked for again, and still kept, is the same art.
    const QString key = gallery.art("big39").key;
    EXPECT_EQ(gallery.art("big39").key, key);
    EXPECT_FALSE(key.isEmpty());
}

} // namespace
} // namespace quorvel
