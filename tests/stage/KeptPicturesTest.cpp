#include "stage/KeptPictures.h"
#include "hands/Hands.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "stage/Launch.h"
#include "stage/Widgets.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/stat.h>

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
        stage.keepFirstPictures(folder.path(), painted, edition, 2s);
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
        return found.filter(QRegularExpression("(^|/)launch-|[0-9a-f]{40}/[0-9a-f]{40}$"));
    }

    // A kept picture's file as a start would find it: a header for the pixels, and as many bytes as it promises.
    static void writeKept(const QString& path, QSize size)
    {
        const std::array<quint32, 3> header{quint32(size.width()), quint32(size.height()),
                                            quint32(QImage::Format_ARGB32_Premultiplied)};
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("QVKP");
        file.write(reinterpret_cast<const char*>(header.data()), sizeof header);
        // Sparse: the disk holds none of it.
        ASSERT_TRUE(file.resize(16 + qint64(size.width()) * size.height() * 4));
    }

    static QString hashOf(const QString& text)
    {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    }

    QTemporaryDir folder;
    // Where the pictures are kept: the writable directory itself, or a folder in it.
    QString painted = folder.path();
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
        ASSERT_TRUE(files::write(kept, damaged, files::Lasting::OldOrNew, files::Returns::OnDisk));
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
        Launch first(folder.path(), folder.path(), {1280, 720}, 1s);
        EXPECT_FALSE(first.shown());
        start("one", "title", &first);
    }
    ASSERT_EQ(keptFiles().size(), 2);

    Launch again(folder.path(), folder.path(), {1280, 720}, 1s);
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
    EXPECT_FALSE(Launch(folder.path(), folder.path(), {1000, 720}, 1s).shown());
    const QStringList before = keptFiles();
    {
        Launch launch(folder.path(), folder.path(), {1280, 720}, 1s);
        start("two", "title", &launch);
    }
    const QStringList now = keptFiles();
    EXPECT_EQ(now.size(), 2);
    EXPECT_NE(now.filter("launch-"), before.filter("launch-"));
}

TEST_F(KeptPicturesTest, ALinkedFolderIsMadeAnewAndOnlyTheNamesThatTheCleanerGivesAreRemoved)
{
    // Names that the cleaners would take for another edition's set and launch picture.
    QTemporaryDir elsewhere;
    const QString set = elsewhere.filePath(QString(40, u'a')) + "/picture";
    const QString launchPicture = elsewhere.filePath("launch-" + QString(40, u'b'));
    files::write(set, "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
    files::write(launchPicture, "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
    QFile::setPermissions(elsewhere.path(), QFile::permissions(elsewhere.path()) | QFile::ReadOther);
    const auto targetMode = QFile::permissions(elsewhere.path());
    painted = folder.filePath("cache/painted");
    files::mkdir(folder.filePath("cache"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), painted));
    // A launch picture of the window's size where the link points is not shown.
    writeKept(elsewhere.filePath("launch-" + QString(40, u'c')), {1280, 720});
    {
        Launch launch(folder.path(), painted, {1280, 720}, 1s);
        EXPECT_FALSE(launch.shown());
        EXPECT_EQ(start("one", "title", &launch).paintings, 1);
    }
    EXPECT_FALSE(QFileInfo(painted).isSymLink());
    EXPECT_EQ(files::read(set), "precious");
    EXPECT_EQ(files::read(launchPicture), "precious");
    EXPECT_EQ(QFile::permissions(elsewhere.path()), targetMode);

    // In the real folder, what no start of the game made stays through another edition's start.
    files::write(painted + "/notes", "theirs", files::Lasting::OldOrNew, files::Returns::OnDisk);
    files::mkdir(painted + "/folder");
    {
        Launch launch(folder.path(), painted, {1280, 720}, 1s);
        EXPECT_EQ(start("two", "title", &launch).paintings, 1);
    }
    EXPECT_EQ(files::read(painted + "/notes"), "theirs");
    EXPECT_TRUE(files::isDirExist(painted + "/folder"));
    EXPECT_EQ(keptFiles().size(), 2);
}

TEST_F(KeptPicturesTest, APipeInPlaceOfAPictureHoldsNothingUp)
{
    start("one");
    ASSERT_EQ(keptFiles().size(), 1);
    const QString picture = folder.filePath(keptFiles().front());
    QFile::remove(picture);
    ASSERT_EQ(::mkfifo(qPrintable(picture), 0600), 0);
    // This edition's launch picture, and another's through a link.
    const QString pipe = folder.filePath("launch-" + hashOf("one"));
    ASSERT_EQ(::mkfifo(qPrintable(pipe), 0600), 0);
    QFile::link(pipe, folder.filePath("launch-" + hashOf("two")));

    QElapsedTimer starting;
    starting.start();
    {
        Launch launch(folder.path(), folder.path(), {1280, 720}, 1s);
        EXPECT_FALSE(launch.shown());
        const Start again = start("one", "title", &launch);
        EXPECT_EQ(again.paintings, 1);
        EXPECT_EQ(again.shown, QColor(Qt::blue));
    }
    EXPECT_LT(starting.elapsed(), 5000);
    // The start's own launch picture takes the pipe's place.
    EXPECT_TRUE(Launch(folder.path(), folder.path(), {1280, 720}, 1s).shown());
}

TEST_F(KeptPicturesTest, APictureCutShortAfterItWasFoundStaysWhole)
{
    KeptPictures kept;
    kept.open(folder.path(), folder.path(), "one");
    QImage blue(100, 100, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    kept.painted("title", blue);
    kept.firstFrameShown();
    // Once what was painted is written.
    kept.open(folder.path(), folder.path(), "one");
    const QImage found = kept.find("title");
    ASSERT_FALSE(found.isNull());
    ASSERT_TRUE(QFile::resize(folder.filePath(keptFiles().front()), 0));
    EXPECT_EQ(found.pixelColor(found.width() / 2, found.height() / 2), QColor(Qt::blue));
}

TEST_F(KeptPicturesTest, APictureOfAnotherSizeThanItWasPaintedAtIsPaintedAgain)
{
    start("one");
    const QString picture = folder.filePath(keptFiles().front());
    const QString index = QFileInfo(picture).path() + "/index";
    const QByteArray wholeIndex = *files::read(index);
    const QString name = QFileInfo(picture).fileName();
    const struct {
        const char* what;
        QSize size;
        QByteArray index;
    } cases[] = {
        {"a valid picture of the largest size", {8192, 8192}, wholeIndex},
        {"and an index that says so", {8192, 8192}, (name + " 8192 8192\n").toLatin1()},
        {"a smaller picture", {10, 10}, wholeIndex},
        {"a set past the bound", {1000, 1000}, (name + " 1000 1000\n" + QString(40, u'c') + " 4000 4000\n").toLatin1()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        writeKept(picture, each.size);
        files::write(index, each.index, files::Lasting::OldOrNew, files::Returns::OnDisk);
        const Start again = start("one");
        EXPECT_EQ(again.paintings, 1);
        EXPECT_EQ(again.shown, QColor(Qt::blue));
    }
}

} // namespace
} // namespace quorvel
