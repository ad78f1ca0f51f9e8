#include "stage/Art.h"
#include "StageFixture.h"
#include "platform/Resources.h"
#include "stage/Gallery.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QFile>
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

// Emoji and the marks that make a character one.
bool isEmoji(char32_t point)
{
    return (point >= 0x1F000 && point <= 0x1FAFF) || (point >= 0x2600 && point <= 0x27BF) ||
           (point >= 0x2B00 && point <= 0x2BFF) || (point >= 0x25A0 && point <= 0x25FF) || point == 0xFE0F;
}

// The game's icons, flags and effects are drawn: an emoji in a layout or a table of pictures or animations would be
// painted by whichever emoji font the phone has, or by none.
TEST(ArtTest, NoLayoutOrTableOfTheGameHoldsAnEmoji)
{
    QStringList found;
    int read = 0;
    for (const char* root : {":/layouts", ":/res"}) {
        for (QDirIterator file(root, {"*.qml", "*.json"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            QFile source(file.next());
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            ++read;
            for (const char32_t point : QString::fromUtf8(source.readAll()).toUcs4()) {
                if (isEmoji(point))
                    found.append(source.fileName() + ": " + QString::fromUcs4(&point, 1));
            }
        }
    }
    EXPECT_GT(read, 100);
    EXPECT_THAT(found, testing::IsEmpty());
}

// A table's text names another picture, and an entry's "picture" is drawn in the middle of its plate, keeping its
// proportions; nothing turns a name into an emoji any more.
TEST(ArtTest, ATableNamesPicturesAndDrawsThemOnItsPlates)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("pictures/icon"));
    QFile drawing(folder.path() + "/pictures/icon/dot.svg");
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                  R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    drawing.close();
    QFile table(folder.path() + "/pictures/test.json");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"named": "icon/dot", "plated": {"size": [40, 20], "top": "#0000ff", "picture": "icon/dot",
                    "fill": 0.5}, "lost": {"picture": "icon/none"}, "old": "💰"})");
    table.close();
    Resources resources;
    resources.setSearchPaths({folder.path()});
    Gallery gallery(resources, [](const QString& key) { return key; });
    gallery.setTheme({{"text", QColor(Qt::white)}});

    EXPECT_EQ(gallery.image("named").pixel(5, 5), qRgb(255, 0, 0));
    const QImage plated = gallery.image("plated");
    ASSERT_EQ(plated.size(), QSize(40, 20));
    // Half the height, square, in the middle: from 15 to 25 across and 5 to 15 down.
    EXPECT_EQ(plated.pixel(20, 10), qRgb(255, 0, 0));
    EXPECT_EQ(plated.pixel(12, 10), qRgb(0, 0, 255));
    EXPECT_EQ(plated.pixel(28, 10), qRgb(0, 0, 255));
    for (const char* name : {"lost", "old", "glyph/💰"})
        EXPECT_FALSE(gallery.has(name)) << name;
}

// The daily tasks' calendar shows the day it is, and another day's picture once the day has changed.
TEST_F(StageFixture, TheCalendarShowsTheDayOfTheClock)
{
    clock.setWallTime({QDate(2026, 12, 30), QTime(23, 59)});
    EXPECT_TRUE(stage.gallery().art("task/login").key.endsWith("calendar:30"));
    clock.advance(2min);
    EXPECT_TRUE(stage.gallery().art("task/login").key.endsWith("calendar:31"));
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
