#include "hands/Hands.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "stage/Widgets.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QPainter>
#include <QTemporaryDir>

namespace quorvel {
namespace {

struct KeptPicturesTest : ::testing::Test {
    struct Start {
        int paintings = 0;
        QColor shown;
    };

    // One start of the game, whose first frame shows one picture of the key.
    Start start(const QString& edition, const QString& key = "title")
    {
        Start result;
        ManualClock clock;
        Resources resources;
        Stage stage(clock, resources, {1280, 720});
        Hands hands(stage, clock);
        stage.keepFirstPictures(folder.path(), edition, 2s);
        bool drawn = false;
        const Lifetime watching;
        stage.frameShown.listen(watching, [&] { drawn = true; });
        const Node scene = stage.show<Scene>(stage).node();
        Picture picture = scene.add<Picture>();
        picture.setArt({.key = key, .naturalSize = {100, 100}, .paint = [&](QPainter& painter, Size size) {
                            ++result.paintings;
                            painter.fillRect(QRectF({}, size), Qt::blue);
                        }});
        picture.setPosition(200, 200);
        hands.setDrawing(true);
        EXPECT_TRUE(eventually([&] { return drawn; }));
        result.shown = hands.picture().pixelColor(toWindow(stage, {200, 200}).toPoint());
        return result;
    }

    QStringList keptFiles() const
    {
        QStringList found;
        for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            found.append(QDir(folder.path()).relativeFilePath(each.next()));
        return found;
    }

    QTemporaryDir folder;
};

TEST_F(KeptPicturesTest, AStartOfTheSameEditionPaintsNoneOfTheFirstFramesPictures)
{
    EXPECT_EQ(start("one").paintings, 1);
    ASSERT_EQ(keptFiles().size(), 1);
    const Start again = start("one");
    EXPECT_EQ(again.paintings, 0);
    EXPECT_EQ(again.shown, QColor(Qt::blue));

    // Another edition of the program or its resources paints afresh, and its set replaces the old one.
    const QString oldSet = keptFiles().front().section(u'/', 0, 0);
    EXPECT_EQ(start("two").paintings, 1);
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_NE(keptFiles().front().section(u'/', 0, 0), oldSet);
    EXPECT_EQ(start("two").paintings, 0);
}

TEST_F(KeptPicturesTest, ADamagedFileIsPaintedAgainAndPixelsOfOneProcessAreNeverKept)
{
    start("one");
    const QString kept = folder.filePath(keptFiles().front());
    // Cut short, and then with a header that promises more than the file holds.
    const QByteArray whole = *files::read(kept);
    for (const QByteArray& damaged : {whole.left(whole.size() / 2), whole.left(16)}) {
        ASSERT_TRUE(files::write(kept, damaged));
        const Start again = start("one");
        EXPECT_EQ(again.paintings, 1);
        EXPECT_EQ(again.shown, QColor(Qt::blue));
    }

    // An image's key is a number that only this process gives it.
    EXPECT_EQ(start("one", "image:7").paintings, 1);
    EXPECT_EQ(start("one", "image:7").paintings, 1);
}

} // namespace
} // namespace quorvel
