#include "hands/Hands.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "stage/Launch.h"
#include "stage/Widgets.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>

namespace quorvel {
namespace {

struct KeptPicturesTest : ::testing::Test {
    struct Start {
        int paintings = 0;
        QColor shown;
    };

    // One start of the game, whose first frame shows one picture of the key; in a window that is on the screen when
    // the start has a launch.
    Start start(const QString& edition, const QString& key = "title", Launch* launch = nullptr)
    {
        Start result;
        ManualClock clock;
        Resources resources;
        Stage stage(clock, resources, {1280, 720}, launch);
        Hands hands(stage, clock);
        stage.keepFirstPictures(folder.path(), folder.path(), edition, 2s);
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
        if (launch)
            stage.window().show();
        hands.setDrawing(true);
        EXPECT_TRUE(eventually([&] { return drawn; }));
        // What a start does after its first frame.
        if (launch)
            settle();
        result.shown = hands.picture().pixelColor(toWindow(stage, {200, 200}).toPoint());
        return result;
    }

    // Runs the event loop for a while.
    static void settle()
    {
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // The pictures, beside the index of each set.
    QStringList keptFiles() const
    {
        QStringList found;
        for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            found.append(QDir(folder.path()).relativeFilePath(each.next()));
        return found.filter(QRegularExpression("^(launch-|[0-9a-f]+/[0-9a-f]+$)"));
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

TEST_F(KeptPicturesTest, AShownFirstFrameIsTheNextStartsLaunchPictureUntilItsFirstScene)
{
    const auto blueAt = [](Stage& stage) {
        return stage.capture().pixelColor(toWindow(stage, {200, 200}).toPoint()) == QColor(Qt::blue);
    };
    {
        Launch first(folder.path(), {1280, 720}, 1s);
        EXPECT_FALSE(first.shown());
        start("one", "title", &first);
    }
    ASSERT_EQ(keptFiles().size(), 2);

    Launch again(folder.path(), {1280, 720}, 1s);
    ASSERT_TRUE(again.shown());
    ManualClock clock;
    Resources resources;
    Stage stage(clock, resources, {1280, 720}, &again);
    int shown = 0;
    const Lifetime watching;
    stage.frameShown.listen(watching, [&] { ++shown; });
    // Before the first scene only the launch's picture is drawn, and its frames are none of the game's.
    EXPECT_TRUE(blueAt(stage));
    stage.window().requestUpdate();
    settle();
    EXPECT_EQ(shown, 0);
    stage.show<Scene>(stage);
    EXPECT_FALSE(blueAt(stage));
    stage.window().requestUpdate();
    EXPECT_TRUE(eventually([&] { return shown > 0; }));

    // A window of another size has none; another edition's first frame takes the place of the old one.
    EXPECT_FALSE(Launch(folder.path(), {1000, 720}, 1s).shown());
    const QStringList before = keptFiles();
    {
        Launch launch(folder.path(), {1280, 720}, 1s);
        start("two", "title", &launch);
    }
    const QStringList now = keptFiles();
    EXPECT_EQ(now.size(), 2);
    EXPECT_NE(now.filter("launch-"), before.filter("launch-"));
}

} // namespace
} // namespace quorvel
