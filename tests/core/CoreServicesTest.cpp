/*
 * Runs the core services together on a test device: configuration, saved settings and player
 * states, events, server switches, sound, database and log. CoreTest is itself the set of services
 * and a Lifetime, so tests name services directly and pass themselves as the owner of listeners.
 * To check that something lasts, a test builds a second set of services on the same device or
 * signs the player in again. Others first damage a file or put a link in a folder's place, and
 * then expect the services to carry on.
 */
#include "CoreFixture.h"
#include "core/SqliteHelper.h"
#include "platform/Files.h"

#include <QDir>
#include <QTemporaryDir>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Config, OnlyEnglishFallsBackToTheThaiBranch)
{
    // Returns the names of the branches that ran. An empty Callback stands for a caller that gave
    // no English branch.
    const auto ran = [](Language language, bool withEnglish) {
        QString name;
        const Callback english = [&] { name += "English"; };
        Config{.language = language}.autoSwitch(
            {.Thailand = [&] { name += "Thailand"; }, .English = withEnglish ? english : Callback()});
        return name;
    };
    EXPECT_EQ(ran(Language::English, false), "Thailand");
    EXPECT_EQ(ran(Language::English, true), "English");
    // Other languages run nothing, even when both branches are there.
    EXPECT_EQ(ran(Language::Indonesia, true), "");
    EXPECT_EQ(ran(Language::None, true), "");
}

TEST(PublicUtils, IdentifiesEachPlatformAndKeepsTheWebChannelOfTheStart)
{
    // The columns are the platform, the app id, CHANNEL_ID and the result of getMChanID. Windows
    // shares the numbers of Android, and Mac has only a platform number.
    const std::pair<Platform, std::array<int, 4>> rows[] = {{Platform::Android, {1, 2, 1002, 1001}},
                                                            {Platform::Windows, {1, 2, 1002, 1001}},
                                                            {Platform::Ios, {2, 4, 2002, 2001}},
                                                            {Platform::Mac, {4, 0, 0, 0}}};
    for (const auto& [platform, ids] : rows) {
        TestCore core({.platform = platform});
        PublicUtils& utils = core.publicUtils;
        utils.setLanguageByDistrict("Thailand");
        // Braces evaluate from left to right, so CHANNEL_ID is read before getMChanID() is called.
        EXPECT_EQ((std::array{utils.getDevicePlatom(), utils.getAppID(), core.config.CHANNEL_ID, utils.getMChanID()}),
                  ids);
    }
}

TEST_F(CoreTest, EveryDistrictButThailandSpeaksEnglish)
{
    publicUtils.setLanguageByDistrict("Indonesia");
    EXPECT_EQ(publicUtils.getLanguageID(), 4);
    publicUtils.setMyDistrict("MiddleEast");
    EXPECT_EQ(config.MY_DISTRICT_CODE, 11);
    publicUtils.setMyDistrict("Atlantis");
    // An unknown district gets code 0 and does not keep the 11 set before.
    EXPECT_EQ(config.MY_DISTRICT_CODE, 0);
    EXPECT_FALSE(getDistrictByCode(12));
}

TEST_F(CoreTest, TypedSettingsLastAndOnlyFlagsAndTablesTakeAFallback)
{
    // Numbers and texts ignore the fallback: with nothing saved, the answer is 0 and not 2.
    EXPECT_EQ(gameData.getGameData("Shock", 2), 0);
    EXPECT_EQ(gameData.getGameData<QString>("district", "USA"), "");
    EXPECT_TRUE(gameData.getGameData("flag", true));
    gameData.setGameData("flag", false);
    gameData.setGameData("real", 0.1);
    gameData.setGameData("district", "ไทย");
    // Saved as it is; the damage shows only when it is read as a table, which then gives the
    // fallback.
    gameData.setGameData("server", "{damaged");
    gameData.setLoginInfo(LoginType::Line, "secret");

    // A second core on the same deployment has to find the values in what the first one saved.
    TestCore next(device.deployment);
    EXPECT_FALSE(next.gameData.getGameData("flag", true));
    EXPECT_EQ(next.gameData.getGameData<double>("real"), 0.1);
    EXPECT_EQ(next.gameData.getGameData<QString>("district"), "ไทย");
    EXPECT_EQ(next.gameData.getGameData("server", json("[1]")), json("[1]"));
    EXPECT_EQ(next.gameData.getGameData<Json>("logininfo"), json(R"({"loginType": 4, "logintoken": "secret"})"));
    EXPECT_EQ(next.device.settings.value("logininfo"), "");
    // A guest has no token to keep: the one passed here is dropped, and the earlier record is
    // replaced whole.
    next.gameData.setLoginInfo(LoginType::Guest, "secret");
    EXPECT_EQ(next.gameData.getGameData<Json>("logininfo"), json(R"({"loginType": 0})"));
}

TEST_F(CoreTest, EachPlayerHasAStateOfHisOwnAndAnAlteredOneIsEmpty)
{
    const auto signIn = [this](Uid uid) {
        // The uid must be set first, as initData() loads the state of the player it names.
        userInfo.uid = uid;
        gameData.initData();
    };
    signIn(7);
    gameData.setData("UserConnectMsg", json(R"({"name": "Somchai"})"));
    gameData.setData("seen", Json(false));
    signIn(8);
    EXPECT_FALSE(gameData.getData("UserConnectMsg").isSet());
    signIn(7);
    EXPECT_EQ(gameData.getData("UserConnectMsg")["name"].text(), "Somchai");
    // A stored false wins over the fallback, although isSet() counts false as unset.
    EXPECT_EQ(gameData.getData("seen", Json(true)), Json(false));

    const QString path = device.deployment.writablePath("state/player_7.dat");
    QByteArray bytes = files::read(path).value();
    EXPECT_FALSE(bytes.contains("Somchai"));
    // Swaps one character for another that surely differs, whatever stood there.
    bytes[12] = bytes[12] == 'A' ? 'B' : 'A';
    files::write(path, bytes, files::Lasting::OldOrNew, files::Returns::OnDisk);
    signIn(7);
    EXPECT_FALSE(gameData.getData("UserConnectMsg").isSet());
    // The altered state is not just ignored: the file again holds a sealed, empty one.
    EXPECT_EQ(files::readSealed(path, device.stateKey()), "{}");
}

TEST_F(CoreTest, RecentFacesRunFromLeastToMostRecentlyUsed)
{
    const auto faces = [this] { return gameData.getGameData<Json>("imageFace").encode(); };
    // Without a language set, no face is recorded.
    gameData.setFaceImage(3, false);
    EXPECT_EQ(faces(), "[]");
    config.language = Language::English;
    gameData.setFaceImage(3, false);
    gameData.setFaceImage(2, true);
    // The flag adds 100, so face 2 is kept as 102. The newest stands last.
    EXPECT_EQ(faces(), "[8,11,9,15,3,102]");
    gameData.setFaceImage(9, false);
    // 9 moves from the third place to the end and is not listed twice.
    EXPECT_EQ(faces(), "[8,11,15,3,102,9]");
}

TEST_F(CoreTest, OwnedListenersHearFirstAndAreRemovedOnlyAfterTheOwnerlessOne)
{
    QString heard;
    // The returned text shows the order of the calls, as each listener appends its own word.
    const auto post = [&] {
        heard.clear();
        events.dispatchEvent(Events::feedback, "!");
        return heard;
    };
    Lifetime gone;
    events.addEventListener(Events::feedback, [&](const QString&) { heard += "replaced"; });
    // There is one place for a listener without an owner, so this takes over from the one before.
    // Owned listeners add up instead, and the latest is called first.
    events.addEventListener(Events::feedback, [&](const QString& data) { heard += data; });
    events.addEventListener(Events::feedback, this, [&](const QString&) { heard += "scene"; });
    events.addEventListener(Events::feedback, gone, [&](const QString&) { heard += "gone"; });
    events.addEventListener(Events::feedback, this, [&](const QString&) { heard += "dialog "; });
    gone.end();
    EXPECT_EQ(post(), "dialog scene!");
    events.removeEventListener(Events::feedback);
    EXPECT_EQ(post(), "dialog scene");
    // Being the latest, this one runs first. With no ownerless listener left, its removal takes
    // away the owned ones too, in the middle of the dispatch, so "dialog" and "scene" stay silent.
    events.addEventListener(Events::feedback, this,
                            [&](const QString&) { events.removeEventListener(Events::feedback); });
    EXPECT_EQ(post(), "");
}

TEST_F(CoreTest, ASwitchIsOnOnlyAsTheNumberOne)
{
    userInfo.isThird = 1;
    // An empty reply leaves the tourist switch on. In the next one variety is the text "1" and not
    // a number, so isVariant() stays off.
    switches.update({});
    EXPECT_TRUE(switches.isTourist());
    switches.update(json(R"({"other_charge": 1, "variety": "1", "transfer": 1})"));
    EXPECT_FALSE(switches.isTourist() || switches.isVariant() || switches.isWebPay() || switches.isTransCoin());
    EXPECT_TRUE(switches.isThirdPay() && switches.isTransCoinMainSwitch());
}

TEST_F(CoreTest, TheExchangeGateComparesVersionsPartByPart)
{
    userInfo.exchange = 1;
    // The rows share one set of switches and must run in this order: an empty version keeps the
    // last answer, true at first and false after 1.5.4. Parts compare as numbers, so 1.10.0 passes
    // where 1.4 fails, and 1.5 passes because only the parts it has are compared.
    const std::pair<QByteArray, bool> rows[] = {{"", true},    {"1.5.5", true}, {"1.5.4", false}, {"", false},
                                                {"1.5", true}, {"1.4", false},  {"1.10.0", true}, {"1.5.5.1", true}};
    for (const auto& [version, offered] : rows) {
        switches.update(json(R"({"exchange": 1, "transfer_version": ")" + version + "\"}"));
        EXPECT_EQ(switches.isExchange(), offered) << version.toStdString();
    }
}

TEST_F(CoreTest, SoundObeysTheSwitchesSavedAtStart)
{
    sound.playMusic("bairen/bairen_bgMusic");
    EXPECT_EQ(std::tuple(speaker.music, speaker.musicLoops, speaker.musicVolume),
              std::tuple("bairen/bairen_bgMusic", true, 0.4));
    sound.stopSound(sound.playSound("sound_time"));
    EXPECT_THAT(speaker.stopped, ElementsAre("sound_time"));

    // In these two settings 1 means off.
    gameData.setGameData("Music", 1);
    gameData.setGameData("Sound", 1);
    // The switches are read when the services are built, so only a new set obeys them. It shares
    // the speaker, which still holds the earlier track.
    CoreServices restarted(device);
    restarted.sound.playMusic("music_main");
    restarted.sound.pauseMusic();
    restarted.sound.resumeMusic();
    EXPECT_FALSE(restarted.sound.playSound("sound_win"));
    // With music off, the new track was not started and the pause was not undone, though pausing
    // itself still works.
    EXPECT_EQ(std::pair(speaker.music, speaker.musicPaused), std::pair(QString("bairen/bairen_bgMusic"), true));
}

TEST_F(CoreTest, AMissingSoundIsReportedOnce)
{
    const ExpectedDefect missing("Missing sound");
    sound.playSound("sound_nowhere");
    sound.playSound("sound_nowhere");
    EXPECT_EQ(missing.messages().size(), 1);
    EXPECT_THAT(speaker.effects, IsEmpty());
}

TEST_F(CoreTest, TheDatabaseIsMadeOnceAndDamageDoesNotStopTheStart)
{
    // The fixed id makes a second insert clash, which proves that the table and its row outlived
    // the first helper.
    const QString row = "INSERT INTO test (id, name, sex) VALUES (1, 'a', 'b')";
    EXPECT_TRUE(SqliteHelper(device.deployment).getDB().execute(row));
    SqliteHelper again(device.deployment);
    EXPECT_FALSE(again.getDB().execute(row));
    EXPECT_TRUE(again.getDB().execute("DELETE FROM test"));
    // Closed first, so that the file is not replaced under an open connection.
    again.close();
    files::write(again.getDBPath(), QByteArray(2000, 'x'), files::Lasting::OldOrNew, files::Returns::OnDisk);
    // The constructor gets through with a file that is no database; only the statement fails.
    EXPECT_FALSE(SqliteHelper(device.deployment).getDB().execute(row));
    // The published check value of CRC-32 for these nine digits.
    EXPECT_EQ(SqliteHelper::getCrc("123456789"), 0xCBF43926);
}

// A link in the place of the database's folder or of the saved states' folder is replaced by a folder of the
// ground's own: nothing is made, read or written where it points.
TEST_F(CoreTest, TheDatabaseAndTheSavedStatesStayInTheGroundWhenALinkStandsForTheirFolder)
{
    QTemporaryDir elsewhere;
    // The links must stand before any service makes these folders.
    for (const QString folder : {"quorvel_qipai", "state"})
        ASSERT_TRUE(QFile::link(elsewhere.path(), device.deployment.writablePath(folder)));
    SqliteHelper database(device.deployment);
    EXPECT_TRUE(database.getDB().execute("INSERT INTO test (name, sex) VALUES ('a', 'b')"));
    userInfo.uid = 7;
    gameData.initData();
    gameData.setData("UserConnectMsg", json(R"({"name": "Somchai"})"));
    // Saved states may still be on their way to the disk, so wait before looking for them.
    files::finishWrites();

    // QDir::System also lists broken links and special files, so nothing left there goes
    // unnoticed.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
    for (const QString folder : {"quorvel_qipai", "state"}) {
        const QFileInfo made(device.deployment.writablePath(folder));
        // isDir() follows links and would be true for the old one as well, hence the second
        // question.
        EXPECT_TRUE(made.isDir() && !made.isSymLink()) << folder.toStdString();
    }
    EXPECT_TRUE(files::isFileExist(database.getDBPath()));
    EXPECT_TRUE(files::isFileExist(device.deployment.writablePath("state/player_7.dat")));
}

TEST_F(CoreTest, ALogLineNamesItsLevelAndItsCaller)
{
    LogLines lines(log);
    // The helper has already added itself, and adding it again must not print the line twice.
    log.addOutputFunc(lines, lines);
    // The logging call has to stay on the very next line, or the number no longer fits.
    const int line = __LINE__ + 1;
    // The empty optional ends the line, so "unseen" is not printed. A token is masked however deep
    // it lies.
    log.w("a", 2, json(R"({"x": [{"token": "t"}]})"), std::nullopt, "unseen");
    EXPECT_THAT(QStringList(lines),
                ElementsAre(fill(R"([12:00:00][WARN ][CoreServicesTest.cpp][%d] a 2 {"x":[{"token":"***"}]})", line)));

    QStringList native;
    phone.writeLog = [&](const QString& text) { native.append(text); };
    config.CFG_DEBUG = Logger::LEVEL_ERROR;
    // The warning is below the level and dropped. The value "%s" is inserted but not read as a
    // pattern, and after enabled(false) even the last call is silent.
    log.w("too mild").efm("%s of %d", "%s", 3).enabled(false).f("unheard");
    ASSERT_EQ(native.size(), 4); // A line and a traceback, once for each output.
    EXPECT_TRUE(native[0].startsWith("[ERROR]") && native[0].endsWith("] %s of 3"));
    EXPECT_THAT(native[1], HasText("traceback"));
}

TEST(Console, OnWindowsCopiesLinesToTheSignedInPlayersFile)
{
    for (const Platform platform : {Platform::Windows, Platform::Android}) {
        TestCore core({.platform = platform});
        // There is no player yet, so this line has no file to go to and must not turn up there
        // later.
        core.log.i("before");
        core.userInfo.uid = 7;
        core.log.i("after");
        const QByteArray file = files::read(core.device.deployment.writablePath("cache/log/7.log")).value_or("");
        // On Android there is no file, and the empty text fails both tests, as expected.
        EXPECT_EQ(file.startsWith(" Sat Mar 14 12:00:00 2026 CoreServicesTest.cpp") && file.endsWith("] after\n"),
                  platform == Platform::Windows);
        EXPECT_FALSE(file.contains("before"));
    }
}

// A link in the log folder's place is removed, never written through, and the log goes to a folder of its own.
TEST(Console, KeepsItsLogOutOfALinkedFolder)
{
    QTemporaryDir elsewhere;
    TestCore core({.platform = Platform::Windows});
    const QString folder = core.device.deployment.writablePath("cache/log");
    // The parent folder must be there, or the link could not be made.
    ASSERT_TRUE(files::mkdir(core.device.deployment.writablePath("cache")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    // Kept to show that the folder behind the link does not even have its permissions changed.
    const auto mode = QFile::permissions(elsewhere.path());
    core.userInfo.uid = 7;
    core.log.i("line");
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_EQ(QFile::permissions(elsewhere.path()), mode);
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(files::read(folder + "/7.log").value_or("").endsWith("] line\n"));
}

} // namespace
} // namespace quorvel
