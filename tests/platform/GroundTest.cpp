// The writable directory as a hostile neighbour leaves it: links in place of folders and files, pipes where pictures
// were, and a power cut between a write and its rename.
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Zip.h"
#include "support/Testing.h"
#include "support/ZipOf.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

namespace {

// What reaches the disk, in order, while a test listens: the files flushed and the renames.
std::mutex heardMutex;
bool listening = false;
QStringList heard;
// While held, a file's flush waits: the write stays under way.
std::condition_variable released;
bool holding = false;

void hear(const QString& what)
{
    const std::scoped_lock locked(heardMutex);
    if (listening)
        heard.append(what);
}

// Set by a test: the archive that is cut short as soon as it has been opened.
QByteArray cutShort;

} // namespace

// Seen before the C library's own, which they then call.
extern "C" int fsync(int descriptor)
{
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat file {};
    if (::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode)) {
        hear(QString("flush %1").arg(file.st_ino));
        std::unique_lock locked(heardMutex);
        released.wait(locked, [] { return !holding; });
    }
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    struct stat file {};
    if (::stat(from, &file) == 0) {
        hear(QString("rename %1 to ").arg(file.st_ino) + QFileInfo(QString::fromLocal8Bit(to)).fileName());
        if (QFile content(QString::fromLocal8Bit(from)); file.st_size < 8 && content.open(QIODevice::ReadOnly))
            hear("landed " + QString::fromLatin1(content.readAll()));
    }
    return real(from, to);
}

extern "C" zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error)
{
    static const auto real =
        reinterpret_cast<zip_t* (*)(zip_source_t*, int, zip_error_t*)>(::dlsym(RTLD_NEXT, "zip_open_from_source"));
    zip_t* opened = real(source, flags, error);
    if (!cutShort.isEmpty())
        ::truncate(cutShort.constData(), 0);
    return opened;
}

namespace quorvel {
namespace {

struct GroundTest : ::testing::Test {
    GroundTest()
    {
        files::write(elsewhere.filePath("folder/file"), "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
        files::write(elsewhere.filePath("launch-0123456789abcdef0123456789abcdef01234567"), "precious",
                     files::Lasting::OldOrNew, files::Returns::OnDisk);
        QFile::setPermissions(elsewhere.path(), QFile::permissions(elsewhere.path()) | QFile::ReadOther);
        files::finishWrites();
    }

    QString path(const QString& name) const { return ground.filePath(name); }

    // Everything the scratch target holds, with its mode: what no cleaner of the ground may change.
    QStringList target() const
    {
        QStringList found{QString::number(QFile::permissions(elsewhere.path()))};
        for (QDirIterator each(elsewhere.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             each.hasNext();) {
            const QString name = each.next();
            found.append(QDir(elsewhere.path()).relativeFilePath(name) + ' ' +
                         QString::number(QFile::permissions(name)));
        }
        return found;
    }

    void link(const QString& name) const
    {
        files::mkdir(QFileInfo(path(name)).path());
        ASSERT_TRUE(QFile::link(elsewhere.path(), path(name)));
    }

    QTemporaryDir ground;
    // The scratch folder that links of the ground point to.
    QTemporaryDir elsewhere;
};

TEST_F(GroundTest, ALinkOnTheWayIsRemovedAndWhatItPointsToIsLeftAlone)
{
    const QStringList before = target();
    const QString painted = path("cache/painted");
    const std::vector<std::pair<QString, std::function<bool()>>> cleaners{
        {"cache", [&] { return files::mkdirPrivate(ground.path(), painted); }},
        {"cache/painted", [&] { return files::mkdirPrivate(ground.path(), painted); }},
        {"cache", [&] { return files::rmdir(ground.path(), painted); }},
        {"cache/painted", [&] { return files::rmdir(ground.path(), painted); }},
        {"cache/painted", [&] { return files::removeOwn(ground.path(), painted, [](auto&&) { return true; }); }},
        {"cache/painted/inner", [&] { return files::rmdir(ground.path(), painted); }},
        {"cache", [&] { return files::removeFiles(ground.path(), painted); }},
        {"cache/painted/inner", [&] { return files::removeFiles(ground.path(), painted); }},
    };
    for (const auto& [linked, clean] : cleaners) {
        SCOPED_TRACE(linked.toStdString());
        files::rmdir(ground.path(), path("cache"));
        link(linked);
        EXPECT_TRUE(clean());
        EXPECT_EQ(target(), before);
        EXPECT_FALSE(QFileInfo(path(linked)).isSymLink());
    }
    // What is made in its place is the owner's alone, and so is a folder that was there.
    ASSERT_TRUE(files::mkdirPrivate(ground.path(), painted));
    QFile::setPermissions(painted, QFile::permissions(painted) | QFile::ReadOther);
    ASSERT_TRUE(files::mkdirPrivate(ground.path(), painted));
    EXPECT_EQ(QFile::permissions(painted) & ~QFile::Permissions(0x0700),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Nothing is made, removed or protected above the ground, nor the ground itself.
    for (const QString& outside : {elsewhere.path(), path("../x"), path("cache/../../x"), ground.path(), QString()}) {
        EXPECT_FALSE(files::rmdir(ground.path(), outside)) << outside.toStdString();
        EXPECT_FALSE(files::removeOwn(ground.path(), outside == ground.path() ? "/" : outside, [](auto&&) {
            return true;
        })) << outside.toStdString();
    }
    EXPECT_FALSE(files::mkdirPrivate(ground.path(), elsewhere.filePath("made")));
    EXPECT_EQ(target(), before);
    EXPECT_TRUE(files::isDirExist(painted));
}

TEST_F(GroundTest, ACleanerRemovesOnlyItsOwnNames)
{
    for (const QString name : {"mine-1", "mine-2/deep/file", "theirs"})
        files::write(path("cache/" + name), "x", files::Lasting::OldOrNew, files::Returns::OnDisk);
    link("cache/mine-3");
    EXPECT_TRUE(
        files::removeOwn(ground.path(), path("cache"), [](const QString& name) { return name.startsWith("mine-"); }));
    EXPECT_EQ(QDir(path("cache")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"theirs"});
    EXPECT_EQ(files::read(elsewhere.filePath("folder/file")), "precious");

    // Emptied, the tree keeps its folders.
    files::write(path("cache/a/b/file"), "x", files::Lasting::OldOrNew, files::Returns::OnDisk);
    EXPECT_TRUE(files::removeFiles(ground.path(), path("cache")));
    EXPECT_TRUE(files::isDirExist(path("cache/a/b")));
    EXPECT_EQ(QDir(path("cache")).entryList(QDir::Files | QDir::System), QStringList());
    EXPECT_EQ(QDir(path("cache/a/b")).entryList(QDir::Files | QDir::System), QStringList());

    // A cleaner that owns every name empties the folder, and is never handed the folder itself or its parent.
    EXPECT_TRUE(files::removeOwn(ground.path(), path("cache"), [](const QString& name) {
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
        return true;
    }));
    EXPECT_TRUE(files::isDirExist(path("cache")));
    EXPECT_EQ(QDir(path("cache")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(GroundTest, OnlyRegularFilesAreReadOrAppendedToAndNothingWaitsOnAPipe)
{
    files::write(path("file"), "content", files::Lasting::OldOrNew, files::Returns::OnDisk);
    ASSERT_EQ(::mkfifo(qPrintable(path("pipe")), 0600), 0);
    QFile::link(path("file"), path("link to file"));
    QFile::link(path("pipe"), path("link to pipe"));
    files::mkdir(path("folder"));
    QElapsedTimer reading;
    reading.start();
    for (const QString name : {"pipe", "link to file", "link to pipe", "folder", "missing"}) {
        EXPECT_EQ(files::read(path(name)), std::nullopt) << name.toStdString();
        EXPECT_FALSE(files::isFileExist(path(name))) << name.toStdString();
    }
    // Nor is anything written through a link, or to a pipe.
    for (const QString name : {"pipe", "link to file", "link to pipe", "folder"})
        EXPECT_FALSE(files::append(path(name), "more")) << name.toStdString();
    EXPECT_LT(reading.elapsed(), 1000);
    EXPECT_TRUE(files::append(path("file"), "!"));
    EXPECT_EQ(files::read(path("file")), "content!");
    files::write(path("file"), "content", files::Lasting::OldOrNew, files::Returns::OnDisk);
    EXPECT_EQ(files::read(path("file")), "content");
    EXPECT_EQ(files::read(path("file"), 7), "content");
    EXPECT_EQ(files::read(path("file"), 6), std::nullopt);

    // From the ground down, a link on the way reads as nothing, and lists nothing.
    link("linked");
    EXPECT_EQ(files::readBelow(ground.path(), path("linked/folder/file")), std::nullopt);
    link("linked");
    EXPECT_EQ(files::namesBelow(ground.path(), path("linked")), QStringList());
    EXPECT_EQ(files::readBelow(ground.path(), path("file")), "content");
    EXPECT_EQ(files::readBelow(ground.path(), elsewhere.filePath("folder/file")), std::nullopt);
    EXPECT_EQ(files::namesBelow(ground.path(), ground.path()).contains("file"), true);
}

TEST_F(GroundTest, AnUpdatesResourceIsFoundOnlyAsARegularFile)
{
    files::write(path("res/picture.png"), "pixels", files::Lasting::OldOrNew, files::Returns::OnDisk);
    QFile::link(elsewhere.filePath("folder/file"), path("res/linked.png"));
    ASSERT_EQ(::mkfifo(qPrintable(path("res/pipe.png")), 0600), 0);
    Resources resources;
    resources.setSearchPaths({path("res")});
    EXPECT_EQ(resources.find("picture.png"), path("res/picture.png"));
    EXPECT_EQ(resources.find("linked.png"), std::nullopt);
    EXPECT_EQ(resources.find("pipe.png"), std::nullopt);
}

// What the disk itself holds, past the writer's pending content.
QByteArray onDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
}

void hold(bool held)
{
    {
        const std::scoped_lock locked(heardMutex);
        holding = held;
    }
    released.notify_all();
}

TEST_F(GroundTest, AWrittenFileIsOnTheDiskBeforeItReplacesTheOldOne)
{
    files::write(path("settings/token"), "old");
    files::finishWrites();
    {
        const std::scoped_lock locked(heardMutex);
        listening = true;
        heard.clear();
    }
    ASSERT_TRUE(files::write(path("settings/token"), "new"));
    files::finishWrites();
    const std::scoped_lock locked(heardMutex);
    listening = false;
    const qsizetype renamed = heard.indexOf(QRegularExpression("^rename \\d+ to token$"));
    ASSERT_GE(renamed, 0) << heard.join(", ").toStdString();
    const QString temporary = heard[renamed].section(u' ', 1, 1);
    EXPECT_TRUE(heard.mid(0, renamed).contains("flush " + temporary)) << heard.join(", ").toStdString();
    EXPECT_EQ(onDisk(path("settings/token")), "new");
}

// An update's files reach the disk before they take the place of the installed ones.
TEST_F(GroundTest, AnUpdatesFilesAreOnTheDiskBeforeTheyAreInstalled)
{
    files::write(path("update.zip"), zipOf({{"res/a.json", "new"}, {"res/deep/b.json", "b"}}), files::Lasting::OldOrNew,
                 files::Returns::OnDisk);
    {
        const std::scoped_lock locked(heardMutex);
        listening = true;
        heard.clear();
    }
    ASSERT_TRUE(unpackZip(ground.path(), path("hotupdate/"), path("update.zip")));
    const std::scoped_lock locked(heardMutex);
    listening = false;
    for (const QString name : {"res/a.json", "res/deep/b.json"}) {
        struct stat installed {};
        ASSERT_EQ(::stat(qPrintable(path("hotupdate/" + name)), &installed), 0);
        EXPECT_TRUE(heard.contains(QString("flush %1").arg(installed.st_ino))) << name.toStdString();
    }
}

// The interface's thread hands the write over and goes on; until the new content is whole on the disk, the disk
// keeps the old, and the process reads the new.
TEST_F(GroundTest, AWriteInTheInterfacesThreadReadsBackAtOnceAndKeepsTheOldOnTheDiskUntilTheNewIsThere)
{
    const QString token = path("settings/token");
    ASSERT_TRUE(files::write(token, "old", files::Lasting::OldOrNew, files::Returns::OnDisk));
    hold(true);
    QElapsedTimer handed;
    handed.start();
    ASSERT_TRUE(files::write(token, "new"));
    EXPECT_LT(handed.elapsed(), 1'000);
    EXPECT_EQ(files::read(token), "new");
    EXPECT_TRUE(files::isFileExist(path("settings/token")));
    EXPECT_EQ(files::read(path("settings/./token"), 2), std::nullopt);
    EXPECT_EQ(onDisk(token), "old");
    hold(false);
    files::finishWrites();
    EXPECT_EQ(onDisk(token), "new");
    EXPECT_EQ(files::read(token), "new");
}

// Whoever writes a path, its writes land in the order asked: one not yet begun gives way to a later one, and a write
// from another thread waits for the one under way.
TEST_F(GroundTest, WritesOfOnePathLandInTheOrderAsked)
{
    const QString file = path("settings/district");
    hold(true);
    {
        const std::scoped_lock locked(heardMutex);
        listening = true;
        heard.clear();
    }
    files::write(file, "1");
    ASSERT_TRUE(eventually([&] {
        const std::scoped_lock locked(heardMutex);
        return !heard.isEmpty();
    }));
    QObject owner;
    QList<bool> answers;
    files::write(file, "2", &owner, [&](bool ok) { answers.append(ok); });
    files::write(file, "3");
    EXPECT_EQ(files::read(file), "3");
    std::thread elsewhere([&] { files::write(file, "4"); });
    hold(false);
    elsewhere.join();
    files::write(file, "5");
    files::finishWrites();
    EXPECT_EQ(onDisk(file), "5");
    ASSERT_TRUE(eventually([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<bool>{true});
    const std::scoped_lock locked(heardMutex);
    listening = false;
    // Each in its turn, and one not yet begun may give way to a later one.
    QStringList landed = heard.filter(QRegularExpression("^landed "));
    EXPECT_EQ(landed.first(), "landed 1");
    EXPECT_EQ(landed.last(), "landed 5");
    EXPECT_FALSE(landed.contains("landed 2"));
    QStringList sorted = landed;
    sorted.sort();
    EXPECT_EQ(landed, sorted) << landed.join(", ").toStdString();
    EXPECT_EQ(landed.removeDuplicates(), 0);
}

// A caller that must know its content is kept hears so on its own thread, and only while it is there to hear.
TEST_F(GroundTest, AWriteSaysOnItsOwnersThreadWhenItsContentIsOnTheDisk)
{
    const QString receipts = path("settings/receipts");
    QObject owner;
    std::optional<QByteArray> keptWhenSaid;
    const auto thread = QThread::currentThread();
    files::write(receipts, "kept", &owner, [&](bool ok) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(QThread::currentThread(), thread);
        keptWhenSaid = onDisk(receipts);
    });
    ASSERT_TRUE(eventually([&] { return keptWhenSaid.has_value(); }));
    EXPECT_EQ(keptWhenSaid, "kept");

    bool said = false;
    {
        QObject gone;
        files::write(receipts, "again", &gone, [&](bool) { said = true; });
    }
    files::finishWrites();
    QCoreApplication::processEvents();
    EXPECT_FALSE(said);
    EXPECT_EQ(onDisk(receipts), "again");
}

TEST_F(GroundTest, AnUpdateNeverWritesWhereALinkAmongTheInstalledFilesPoints)
{
    for (const QString linked : {"hotupdate", "hotupdate/res", "hotupdate/res/a.json", "hotupdate.staging"}) {
        SCOPED_TRACE(linked.toStdString());
        files::rmdir(ground.path(), path("hotupdate"));
        files::rmdir(ground.path(), path("hotupdate.staging"));
        const QStringList before = target();
        link(linked);
        files::write(path("update.zip"), zipOf({{"res/a.json", "new"}, {"res/b.json", "b"}}));
        EXPECT_TRUE(unpackZip(ground.path(), path("hotupdate/"), path("update.zip")));
        EXPECT_EQ(target(), before);
        EXPECT_EQ(files::read(path("hotupdate/res/a.json")), "new");
        EXPECT_EQ(files::read(path("hotupdate/res/b.json")), "b");
    }
}

TEST_F(GroundTest, AnArchiveCutShortOrAPipeInItsPlaceIsRefusedAndHoldsNothingUp)
{
    // Far more than a read ahead takes in, and nothing that compresses.
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    files::write(path("update.zip"), zipOf({{"res/a.json", noise}}), files::Lasting::OldOrNew, files::Returns::OnDisk);
    cutShort = QFile::encodeName(path("update.zip"));
    const bool unpacked = unpackZip(ground.path(), path("hotupdate/"), path("update.zip"));
    cutShort.clear();
    EXPECT_FALSE(unpacked);
    EXPECT_FALSE(files::isFileExist(path("hotupdate/res/a.json")));

    files::remove(path("update.zip"));
    ASSERT_EQ(::mkfifo(qPrintable(path("update.zip")), 0600), 0);
    QFile::link(path("update.zip"), path("link.zip"));
    for (const QString name : {"update.zip", "link.zip"})
        EXPECT_FALSE(unpackZip(ground.path(), path("hotupdate/"), path(name))) << name.toStdString();
}

} // namespace
} // namespace quorvel
