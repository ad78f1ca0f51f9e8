/*
 * Checks on a real temporary folder what files, settings, secrets and unpacked archives leave on
 * the disk, then what a deployment reads from the environment. The fixtures build on one another:
 * StorageTest supplies the home folder and a snapshot of its files, DeviceStorage starts whole
 * devices in that home over a fake keychain, and ZipTest puts an installed update there first. A
 * later run is played by building a new object over the same folder or the same keychain store, so
 * what it reads back must have been kept outside the earlier object. Settings may still be on
 * their way to the disk when a setter returns, so tests that look at the files themselves call
 * finishWrites first.
 */
#include "platform/Files.h"
#include "support/TestDevice.h"
#include "support/Testing.h"
#include "support/ZipOf.h"

#include <QDirIterator>
#include <QtEndian>

#include <sys/stat.h>

namespace quorvel {
namespace {

// The Lifetime base lets a fixture stand as the owner of a callback, as when ZipTest hands itself
// to the unzipper.
struct StorageTest : ::testing::Test, Lifetime {
    QString path(const QString& name) const { return home.filePath(name); }

    // Takes a snapshot that maps each file's path to its content. Folders are not in it, so an
    // empty map means no files, not that the folder is gone, and empty folders need a check of
    // their own.
    QMap<QString, QByteArray> tree(const QString& folder) const
    {
        QMap<QString, QByteArray> contents;
        for (QDirIterator entry(path(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entry.hasNext();) {
            const QString file = entry.next();
            // The keys are relative to the folder asked for: tree("update") has "res/a.json",
            // while tree("") has "update/res/a.json". The dereference counts on the listed file
            // still being readable.
            contents[QDir(path(folder)).relativeFilePath(file)] = *files::read(file);
        }
        return contents;
    }

    QTemporaryDir home;
};

TEST_F(StorageTest, MkdirTidiesItsPathAndRmdirFollowsNoLink)
{
    // The path is tidied as text to "a/b/c" before anything is made. Handed to the system as it
    // stands, it would need the folder x to exist just to step back out of it.
    EXPECT_TRUE(files::mkdir(path("a/./b//x/../c")));
    EXPECT_TRUE(files::isDirExist(path("a/b/c")));
    EXPECT_FALSE(files::isDirExist(path("a/b/x")));
    // What is made on the way to a file too: the owner's alone.
    files::write(path("a/w/x/file"), "x", files::Lasting::OldOrNew, files::Returns::OnDisk);
    const auto others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString made : {"a", "a/b", "a/b/c", "a/w", "a/w/x"}) {
        EXPECT_FALSE(QFile::permissions(path(made)) & others) << made.toStdString();
        EXPECT_TRUE(QFile::permissions(path(made)) & QFile::ExeOwner) << made.toStdString();
    }
    // A relative path that climbs out of the working folder is refused, and nothing is made beside
    // it.
    EXPECT_FALSE(files::mkdir("../quorvel-nowhere"));

    // A file written again takes the new content whole and leaves nothing beside it.
    files::write(path("kept/file"), "first", files::Lasting::OldOrNew, files::Returns::OnDisk);
    files::write(path("kept/file"), "kept", files::Lasting::OldOrNew, files::Returns::OnDisk);
    EXPECT_EQ(QDir(path("kept")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
    // Qt reports the rights of the current user next to those of the owner, so the user's bits are
    // masked out before the exact comparison.
    EXPECT_EQ(QFile::permissions(path("kept/file")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    // A file stands where a parent folder would have to be, so the folder cannot be made.
    EXPECT_FALSE(files::mkdir(path("kept/file/below")));
    // One link lies inside the tree to be removed and one is itself what is removed. Both point to
    // a folder that must outlive them.
    QFile::link(path("kept"), path("a/b/inner"));
    QFile::link(path("kept"), path("outer"));
    // The trailing slash matters: the system resolves "outer/" to the folder behind the link, so a
    // removal that passed it on unchanged would reach into "kept".
    EXPECT_TRUE(files::rmdir(home.path(), path("a/")) && files::rmdir(home.path(), path("outer/")));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kept"});
    EXPECT_EQ(files::read(path("kept/file")), "kept");
}

TEST_F(StorageTest, SettingsLastAreOwnerOnlyAndStayInTheirFolder)
{
    Settings first(path("settings"));
    // The key would name a file outside the settings' folder if it were used as a path. It must
    // still work as a key, and the file "escape" must not appear in the home.
    first.setValue("../escape", "1");
    first.setValue("district", "Thailand");
    // The first call makes the random value and keeps it under that name; later calls, from
    // another Settings on this folder too, give the same one. Another folder gets its own.
    const QByteArray id = first.randomOnce("id");

    // Opened before finishWrites, so a second reader must see the first one's values even while
    // their writes are pending.
    Settings second(path("settings"));
    EXPECT_EQ(second.value("../escape"), "1");
    EXPECT_EQ(second.randomOnce("id"), id);
    EXPECT_NE(Settings(path("other")).randomOnce("id"), id);
    // What lies on the disk itself, once the writes have landed.
    files::finishWrites();
    EXPECT_FALSE(files::isFileExist(path("escape")));
    EXPECT_FALSE(QFile::permissions(path("settings/district")) & (QFile::ReadGroup | QFile::ReadOther));

    // Every write makes a new file in its place; the same value again makes none.
    const auto fileNumber = [&] {
        files::finishWrites();
        struct stat status {};
        return ::stat(qPrintable(path("settings/district")), &status) == 0 ? status.st_ino : 0;
    };
    const auto written = fileNumber();
    second.setValue("district", "Thailand");
    EXPECT_EQ(fileNumber(), written);
    second.setValue("district", "USA");
    // The system may reuse an inode number once its file is gone. The numbers are sure to differ
    // only if the new file is made while the old one still stands.
    EXPECT_NE(fileNumber(), written);
    EXPECT_EQ(Settings(path("settings")).value("district"), "USA");
}

// A file of more than any value or sealed content that the client writes is not read in: it reads as nothing.
TEST_F(StorageTest, AFileLargerThanAnyTheClientWritesIsNotReadIn)
{
    Settings settings(path("settings"));
    settings.setValue("district", "Thailand");
    files::writeSealed(path("sealed"), "secret", "key", files::Returns::OnDisk);
    files::finishWrites();
    EXPECT_EQ(files::readSealed(path("sealed"), "key"), "secret");
    // Grown with what a reader would take in: trailing blanks after the sealed record still make it whole.
    for (const auto& [name, most] :
         {std::pair{"settings/district", Settings::mostBytes}, std::pair{"sealed", files::mostSealedBytes}}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
        // The blanks alone fill the limit, so the content already there carries the file past it:
        // "Thailand" makes it the limit plus 8 bytes. The file is closed at the end of each round,
        // before it is read.
        file.write(QByteArray(most, ' '));
    }
    // A new Settings has to go to the disk; the one above may still know the value it set.
    EXPECT_EQ(Settings(path("settings")).value("district"), "");
    EXPECT_EQ(files::readSealed(path("sealed"), "key"), std::nullopt);
}

struct FakeKeychain final : Keychain {
    // What the keychain holds, kept apart from the keychain object. Each run owns and destroys its
    // own FakeKeychain, while the store lives on in the test, as a system's keychain outlives a
    // program. It also logs the keys asked for, in order.
    struct Store {
        QHash<QString, QByteArray> entries;
        // While false, reads give no answer and writes fail without changing the entries.
        bool answers = true;
        QStringList reads;
        QStringList readsAhead;
    };

    explicit FakeKeychain(Store& store) : store(store) {}

    std::optional<QByteArray> read(const QString& key) override
    {
        store.reads.append(key);
        // A key that is not held gives an empty value, not nullopt. Callers can thus tell "nothing
        // saved" from "no keychain answers", and only the latter calls for the file.
        return store.answers ? std::optional(store.entries.value(key)) : std::nullopt;
    }

    // Only notes the request and returns nothing, so a test can tell asking ahead from the read
    // that waits.
    void readAhead(const QString& key) override { store.readsAhead.append(key); }

    bool write(const QString& key, const QByteArray& secret) override
    {
        if (store.answers)
            store.entries[key] = secret;
        return store.answers;
    }

    // A reference, so the store must be declared before whatever owns the keychain and outlive it.
    Store& store;
};

TEST_F(StorageTest, ASecretGoesToAnEncipheredFileOnlyWhileNoKeychainAnswers)
{
    FakeKeychain::Store store;
    // Each call is a run of its own: the Credentials die at the end of the statement, and the next
    // ones know only what the store and the folder kept.
    const auto run = [&] { return Credentials(std::make_unique<FakeKeychain>(store), path("secrets"), "key"); };
    run().setValue("login", "first-token");
    EXPECT_EQ(run().value("login"), "first-token");
    EXPECT_TRUE(tree("secrets").isEmpty());

    store.answers = false;
    run().setValue("login", "second-token");
    EXPECT_FALSE(tree("secrets")["login"].contains("second"));
    store.answers = true;
    // The keychain still holds "first-token" from before it fell silent. The file was written
    // later, so its value has to win over the older entry.
    EXPECT_EQ(run().value("login"), "second-token");

    // Once the keychain takes a new value the file must go, or its older token would win again at
    // the next read.
    run().setValue("login", "third-token");
    EXPECT_EQ(run().value("login"), "third-token");
    EXPECT_TRUE(tree("secrets").isEmpty());
}

// Starts devices in the fixture's home. Used as in start(nullptr)->stateKey(), the device ends
// with the statement, so two such calls in a row are two runs one after the other.
struct DeviceStorage : StorageTest {
    // A start of the client in this home, with this keychain or none, settled as the application settles it.
    std::unique_ptr<Device> start(FakeKeychain::Store* keychain, bool settled = true)
    {
        auto device = std::make_unique<Device>(
            clock, Deployment{.home = home.path()},
            Peripherals{keychain ? std::make_unique<FakeKeychain>(*keychain) : nullptr,
                        std::make_unique<RecordedAudio>(), [this](Settings&, Credentials& credentials) {
                            return std::make_unique<ScriptedShell>(clock, credentials);
                        }});
        // Left unsettled, the device shows what a start does by itself before anything waits for
        // the keychain.
        if (settled)
            device->settle();
        return device;
    }

    ManualClock clock;
};

TEST_F(DeviceStorage, TheKeyOfSavedSecretsLeavesTheFolderWhereAKeychainAnswers)
{
    constexpr auto others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The home is opened to everybody first, so the check below proves that a start takes these
    // rights back, and not merely that the temporary folder was private from the beginning.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | others);
    const QByteArray folderKey = start(nullptr)->stateKey();
    EXPECT_FALSE(QFile::permissions(home.path()) & others);
    EXPECT_TRUE(files::isFileExist(path("settings/stateKey")));
    EXPECT_EQ(start(nullptr)->stateKey(), folderKey);

    // The key that sealed the earlier run's secrets moves, and the folder alone no longer opens them.
    FakeKeychain::Store store;
    EXPECT_EQ(start(&store)->stateKey(), folderKey);
    EXPECT_EQ(store.entries["stateKey"], folderKey);
    EXPECT_FALSE(files::isFileExist(path("settings/stateKey")));
    // The file is gone by now, so this key can only have come from the keychain.
    EXPECT_EQ(start(&store)->stateKey(), folderKey);

    // An empty keychain and no key file: the start has to make a key, and it goes straight to the
    // keychain without a copy in the folder.
    FakeKeychain::Store fresh;
    QFile::remove(path("settings/stateKey"));
    const QByteArray made = start(&fresh)->stateKey();
    EXPECT_EQ(made.size(), 16);
    EXPECT_EQ(fresh.entries["stateKey"], made);
    EXPECT_FALSE(files::isFileExist(path("settings/stateKey")));
}

// Links in the place of the settings' and the secrets' folders are replaced by folders of the ground's own.
TEST_F(DeviceStorage, NoSettingOrSecretIsWrittenOrReadWhereALinkInTheirFoldersPlacePoints)
{
    QTemporaryDir elsewhere;
    // The file has the name of a real setting, so a start that followed the link would read
    // "Elsewhere" as its district.
    files::write(elsewhere.filePath("district"), "Elsewhere", files::Lasting::OldOrNew, files::Returns::OnDisk);
    for (const QString folder : {"settings", "credentials"})
        ASSERT_TRUE(QFile::link(elsewhere.path(), path(folder)));
    {
        const auto device = start(nullptr);
        EXPECT_EQ(device->settings.value("district"), "");
        device->settings.setValue("district", "Thailand");
        device->credentials.setValue("LoginMsg", "token");
        files::finishWrites();
    }
    // System adds links that point nowhere, sockets and the like to the listing, so such an entry
    // left in the target would show up too.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"district"});
    EXPECT_EQ(files::read(elsewhere.filePath("district")), "Elsewhere");
    // The same name now holds different contents in the two places, which proves that the
    // settings' folder is no longer the link.
    EXPECT_EQ(files::read(path("settings/district")), "Thailand");
    EXPECT_FALSE(QFileInfo(path("credentials")).isSymLink());
}

TEST_F(DeviceStorage, TheDeviceIdIsACredentialAndAnEarlierRunsIdMovesThereUnchanged)
{
    // Lists the files whose content shows the id as plain text. The id is in hexadecimal digits,
    // so it is looked for in capitals as well.
    const auto inTheClear = [this](const QByteArray& id) {
        QStringList holders;
        // Called on a temporary map, asKeyValueRange takes the map over, so the snapshot lives as
        // long as the loop.
        for (const auto& [name, content] : tree("").asKeyValueRange())
            if (content.contains(id) || content.contains(id.toUpper()))
                holders << name;
        return holders;
    };
    const QByteArray earlier = "0123456789abcdef0123456789abcdef";
    for (const bool keychain : {false, true}) {
        SCOPED_TRACE(keychain ? "keychain" : "sealed file");
        FakeKeychain::Store store;
        // This removes the home itself as well; the next write makes it again. Without it the
        // second round would find the credentials of the first.
        QDir(home.path()).removeRecursively();
        files::write(path("settings/deviceId"), earlier, files::Lasting::OldOrNew, files::Returns::OnDisk);
        files::write(path("settings/district"), "Thailand", files::Lasting::OldOrNew, files::Returns::OnDisk);

        // With a keychain or without, the plain id is taken over as it is and its file removed.
        // The district next to it stays, so only the id moves.
        EXPECT_EQ(start(keychain ? &store : nullptr)->shell.deviceId(), earlier);
        EXPECT_FALSE(files::isFileExist(path("settings/deviceId")));
        EXPECT_EQ(files::read(path("settings/district")), "Thailand");
        EXPECT_EQ(inTheClear(earlier), QStringList());
        // The settings no longer have the id, so this start must find it among the credentials.
        EXPECT_EQ(start(keychain ? &store : nullptr)->shell.deviceId(), earlier);

        // A damaged copy in the settings neither replaces the kept id nor stays.
        files::write(path("settings/deviceId"), "0123", files::Lasting::OldOrNew, files::Returns::OnDisk);
        EXPECT_EQ(start(keychain ? &store : nullptr)->shell.deviceId(), earlier);
        EXPECT_FALSE(files::isFileExist(path("settings/deviceId")));
    }

    // A first start makes an id of its own, and keeps it only sealed.
    QDir(home.path()).removeRecursively();
    const QString made = start(nullptr)->shell.deviceId();
    EXPECT_EQ(made.size(), 32);
    EXPECT_NE(made.toLatin1(), earlier);
    EXPECT_EQ(inTheClear(made.toLatin1()), QStringList());
    EXPECT_EQ(start(nullptr)->shell.deviceId(), made);
}

TEST_F(DeviceStorage, AKeychainIsAskedAheadAndWaitedForOnlyWhereAKeyIsFirstUsed)
{
    FakeKeychain::Store store;
    const auto first = start(&store);
    const QByteArray key = first->stateKey();
    const QString id = first->shell.deviceId();
    // Forgets the reads of the first run, so that the list shows only what the second start
    // causes. The keychain itself keeps the key.
    store.reads.clear();

    const auto device = start(&store, false);
    EXPECT_EQ(store.readsAhead.back(), "stateKey");
    // The start has asked for the key ahead but has not waited for it, so a slow keychain does not
    // hold up the start.
    EXPECT_TRUE(store.reads.isEmpty());
    // The first secret read settles the device, its id included.
    files::write(path("settings/deviceId"), "damaged", files::Lasting::OldOrNew, files::Returns::OnDisk);
    // The damaged file was written after the start. Reading the credential first settles the
    // device, so the kept id comes back and not the damaged one.
    EXPECT_EQ(device->credentials.value("deviceId"), id.toUtf8());
    EXPECT_EQ(store.reads.front(), "stateKey");
    EXPECT_EQ(device->stateKey(), key);
    EXPECT_EQ(device->shell.deviceId(), id);
}

struct ZipTest : StorageTest {
    using Entry = ZipEntry;

    // Two installed files: "a.json", which the archives replace, and "kept.json", which a
    // successful merge must leave alone.
    ZipTest()
    {
        files::write(path("update/res/a.json"), "old", files::Lasting::OldOrNew, files::Returns::OnDisk);
        files::write(path("update/res/kept.json"), "kept", files::Lasting::OldOrNew, files::Returns::OnDisk);
    }

    // Its first entry would replace an installed file.
    QString archive(std::vector<Entry> entries) const
    {
        // The good entry goes in front so that a refusal caused by a later one has something to
        // undo. It also adds one entry and 3 bytes to what the limits count.
        entries.insert(entries.begin(), {"res/a.json", "new"});
        files::write(path("archive.zip"), zipOf(entries), files::Lasting::OldOrNew, files::Returns::OnDisk);
        return path("archive.zip");
    }

    void expectRefused(const QString& file, ZipLimits limits = {}) const
    {
        // The snapshot covers the whole home, so a file left half unpacked anywhere in it fails
        // the test just as a changed one does. The archive is part of it and must be written
        // before this call.
        const auto before = tree("");
        EXPECT_FALSE(unpackZip(home.path(), path("update"), file, limits));
        EXPECT_EQ(tree(""), before);
    }
};

TEST_F(ZipTest, MergesIntoWhatIsInstalledOffTheGamesThread)
{
    Unzipper unzipper(home.path());
    std::vector<bool> results;
    const auto note = [&](bool worked) { results.push_back(worked); };
    // One target has a trailing slash and the next has none; both forms are taken. The mode 040755
    // marks a folder that others could read, yet the unpacked one is checked below to be the
    // owner's alone.
    unzipper.uncompressZip(this, path("update/"), archive({{"empty/", "", 040755}, {"games/ไพ่/b", "b"}}), note);
    unzipper.uncompressZip(this, path("update"), path("missing.zip"), note);
    ASSERT_TRUE(eventually([&] { return unzipper.inFlight() == 0; }));
    EXPECT_THAT(results, ::testing::ElementsAre(true, false));
    EXPECT_EQ(tree("update"),
              (QMap<QString, QByteArray>{{"games/ไพ่/b", "b"}, {"res/a.json", "new"}, {"res/kept.json", "kept"}}));
    // Checked apart from the tree, which lists files only.
    EXPECT_TRUE(files::isDirExist(path("update/empty")));
    const auto others = QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString unpacked : {"update/empty", "update/games", "update/games/ไพ่", "update/games/ไพ่/b"})
        EXPECT_FALSE(QFile::permissions(path(unpacked)) & others) << unpacked.toStdString();
}

TEST_F(ZipTest, OneBadEntryRefusesTheWholeArchive)
{
    // Names that climb out of the target, are absolute, carry a drive or use a backslash, then a
    // symbolic link by its mode. The last entry is well formed, but "kept.json" is an installed
    // file and cannot become a folder, so the files already put in place must be taken back.
    const Entry bad[] = {{"../../out", "x"},
                         {"res/../../../out", "x"},
                         {path("out").toUtf8(), "x"},
                         {"C:/out", "x"},
                         {"res\\out", "x"},
                         {"link", "/etc", 0120777},
                         {"res/kept.json/below", "fails only while installing"}};
    for (const Entry& entry : bad) {
        SCOPED_TRACE(entry.name.toStdString());
        expectRefused(archive({entry}));
    }
}

TEST_F(ZipTest, RefusesDamageAndWhatIsPastALimit)
{
    // The archive has three entries, counting the one that archive() puts in front, so a limit of
    // two is passed.
    expectRefused(archive({{"b", "b"}, {"c", "c"}}), {.entries = 2});
    // The zeros alone are exactly at the limit; the 3 bytes of "new" take the total past it. Such
    // content packs very small, so the size of the archive would not give it away.
    expectRefused(archive({{"bomb", QByteArray(1 << 20, '\0')}}), {.bytes = 1 << 20});
    // What would not fit on the disk is refused before the first byte is written.
    expectRefused(archive({{"b", QByteArray(5000, 'b')}}), {.freeBytes = 4999});
    // 5000 bytes and the 3 of "new" make 5003: space that is just enough is accepted.
    EXPECT_TRUE(unpackZip(home.path(), path("update"), archive({{"b", QByteArray(5000, 'b')}}), {.freeBytes = 5003}));

    // An entry that inflates to more than it declares is refused by what comes out.
    QByteArray understated = zipOf({{"res/a.json", "new"}, {"bomb", QByteArray(1 << 20, '\0')}});
    // A zip states the unpacked size twice: 22 bytes into the entry's local header and 24 bytes
    // into its record in the central directory. Both are changed, so the two agree with each
    // other.
    for (const auto& [header, sizeAt] : {std::pair{QByteArray("PK\3\4", 4), 22}, {QByteArray("PK\1\2", 4), 24}}) {
        // The last header of each kind belongs to "bomb", the last entry. It now declares 1000
        // bytes but inflates to 1048576.
        const qsizetype at = understated.lastIndexOf(header);
        ASSERT_GE(at, 0);
        const quint32 declared = qToLittleEndian(quint32(1000));
        memcpy(understated.data() + at + sizeAt, &declared, sizeof declared);
    }
    files::write(path("understated.zip"), understated, files::Lasting::OldOrNew, files::Returns::OnDisk);
    expectRefused(path("understated.zip"));

    const QString file = archive({{"b", "intact"}});
    const QByteArray whole = *files::read(file);
    // "broken" is as long as "intact", so sizes and offsets still fit and only the checksum
    // betrays the change. Cutting 30 bytes removes the 22-byte record at the end that a reader
    // starts from. The last case is an empty file.
    for (const QByteArray& damaged : {QByteArray(whole).replace("intact", "broken"), whole.chopped(30), QByteArray()}) {
        files::write(file, damaged, files::Lasting::OldOrNew, files::Returns::OnDisk);
        expectRefused(file);
    }
}

TEST(Deployment, ReadsTheEnvironmentAndKeepsTheDefaultForNonsense)
{
    qputenv("QUORVEL_WEB", "https://example.test/");
    qputenv("QUORVEL_PLATFORM", "iOS");
    // A height of zero makes the whole value nonsense: the width is not kept, and the frame is the
    // default 1280 by 720.
    qputenv("QUORVEL_FRAME", "2160x0");
    const ExpectedDefect nonsense("QUORVEL_FRAME");
    const Deployment deployment = Deployment::fromEnvironment();
    EXPECT_EQ(deployment.web, "https://example.test");
    EXPECT_EQ(deployment.platform, Platform::Ios);
    EXPECT_EQ(deployment.frame, QSize(1280, 720));
    qputenv("QUORVEL_FRAME", "2160x1080");
    EXPECT_EQ(Deployment::fromEnvironment().frame, QSize(2160, 1080));
    // The environment belongs to the whole process, so what is set here would reach the tests that
    // run later.
    for (const char* variable : {"QUORVEL_WEB", "QUORVEL_PLATFORM", "QUORVEL_FRAME"})
        qunsetenv(variable);
}

TEST(PageOrigins, ShowOnlyPagesOfTheWebApiAndTheListedOriginsOverHttpsOrFromThisMachine)
{
    qputenv("QUORVEL_WEB", "https://games.example.test/");
    // Commas and spaces both separate the entries. The path "/pay" does not narrow the second one,
    // as "/other" on that port is allowed too. Plain http to another machine and ftp are not taken
    // up.
    qputenv("QUORVEL_WEB_ORIGINS",
            "https://pay.example.test, http://127.0.0.1:8080/pay http://pay.example.test ftp://x");
    const ExpectedDefect plain("QUORVEL_WEB_ORIGINS");
    const PageOrigins origins = Deployment::fromEnvironment().pageOrigins();
    // Origins are compared by scheme, host and port. Capitals in the host and a spelled-out 443
    // for https therefore change nothing, while a host that merely begins with an allowed name is
    // another host.
    for (const auto& [address, shown] : std::initializer_list<std::pair<const char*, bool>>{
             {"https://games.example.test/home/activity/activity.php?actid=7", true},
             {"https://GAMES.example.test:443/pay", true},
             {"https://pay.example.test/checkout", true},
             {"http://127.0.0.1:8080/other", true},
             // Another port, scheme, host or credential is another origin.
             {"https://games.example.test:8443/", false},
             {"http://games.example.test/", false},
             {"http://127.0.0.1:8081/", false},
             {"https://games.example.test.evil.test/", false},
             {"https://user@games.example.test/", false},
             // Plain http off this machine, even when listed; and what is no page of the web.
             {"http://pay.example.test/", false},
             {"file:///home/player/.local/share/quorvel/state/player_1.dat", false},
             {"data:text/html,<script>alert(1)</script>", false},
             {"javascript:fetch('http://127.0.0.1:9/')", false},
             {"test://close", false},
             {"", false},
         })
        EXPECT_EQ(origins.allows(QUrl(address)), shown) << address;
    // This machine may be named in words or by its IPv6 address. A host that only starts with
    // "localhost" does not count as this machine, so its plain http is refused.
    EXPECT_TRUE(PageOrigins({"http://localhost:9", "http://[::1]:9"}).allows(QUrl("http://[::1]:9/page")));
    EXPECT_FALSE(PageOrigins({"http://localhost.example.test"}).allows(QUrl("http://localhost.example.test/")));
    for (const char* variable : {"QUORVEL_WEB", "QUORVEL_WEB_ORIGINS"})
        qunsetenv(variable);
}

} // namespace
} // namespace quorvel
