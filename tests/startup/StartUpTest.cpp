/*
 * Runs the start of the app against a stub server and looks at the screens, the posted forms and
 * the files left on the device. Most tests follow one order: prepare offers, replies, archives or
 * settings first, then call `start`, then tap and check, since the start reads what was prepared
 * as it runs. Separate tests feed the parsers of update offers and server records directly,
 * without an app. `posted` shows what the app told the server over time, and `installed` finds
 * what updates and shipped archives left behind.
 */
#include "routes/StartUp.h"
#include "core/ServerAddresses.h"
#include "driver/Player.h"
#include "platform/Files.h"
#include "server/StartUp.h"
#include "services/StartUpConfig.h"
#include "startup/UpdateScene.h"
#include "support/ZipOf.h"

#include <QJsonArray>
#include <QTcpServer>

namespace quorvel {
namespace {

using ::testing::ElementsAre;

// Adds to the journey fixture a temporary folder for shipped archives and a handle on the server
// module that answers the start. Tests change `service` before they call `start`.
struct StartUpTest : Journey {
    // The district is saved before the app runs, so by default a start finds a country already
    // chosen. The short wait lets the first screens settle; tests that need longer wait again
    // themselves.
    void start(const QString& district = "USA")
    {
        player.services().gameData.setGameData("district", district);
        player.app.run();
        player.wait(100ms);
    }

    // One field of every post so far.
    QStringList posted(const QString& field) const
    {
        // Values stand in the order the posts arrived, so a test can tell what was reported before
        // and after an event.
        QStringList values;
        for (const Query& form : server.web.received())
            values.append(form.value(field));
        return values;
    }

    // Updates, language packs and shipped archives all end up under this one folder of the
    // writable path.
    QString installed(const QString& name) const { return player.device.deployment.writablePath("hotupdate/" + name); }

    // Call it before `start`, which looks for the archives through these search paths. Several
    // archives can be shipped in turn, as they share the one folder.
    void ship(const QString& name, const QByteArray& archive)
    {
        files::write(shipped.filePath(name), archive, files::Lasting::OldOrNew, files::Returns::OnDisk);
        player.device.resources.setSearchPaths({shipped.path()});
    }

    // Builds an archive that shows itself in two ways: through the version file, and through the
    // login text, which becomes "Guest 1.5.6" for version 1.5.6. A test can thus read from the
    // screen which update won.
    static QByteArray updateTo(const QByteArray& version)
    {
        return zipOf({{"res/version.json", R"({"version": ")" + version + "\"}"},
                      {"res/texts/new.json", R"({"login_guest": {"English": "Guest )" + version + "\"}}"}});
    }

    QTemporaryDir shipped;
    server::StartUp& service = server.module<server::StartUp>();
};

TEST(UpdateOfferTest, ReadsItsFieldsStrictly)
{
    using enum UpdateKind;
    // Only the number 1 makes an update hot or forced. A missing or false `is_hot` means no
    // update, while other values, such as the text "1", 0 or null, mean the store. The text "1"
    // does not force either.
    const std::pair<const char*, UpdateOffer> cases[] = {
        {R"({"force": 1})", {None, true}},
        {R"({"is_hot": false})", {None, false}},
        {R"({"is_hot": 1, "force": 1})", {Hot, true}},
        {R"({"is_hot": 1, "force": "1"})", {Hot, false}},
        {R"({"is_hot": "1"})", {Store, false}},
        {R"({"is_hot": 0, "force": 0})", {Store, false}},
        {R"({"is_hot": null, "force": 1})", {Store, true}},
    };
    for (const auto& [entry, expected] : cases)
        EXPECT_EQ(UpdateOffer::of(*Json::parse(entry)), expected) << entry;

    // About a million characters, far over both limits: the address is cut to 1024 characters and
    // the description to 2000.
    const QString huge(1 << 20, u'x');
    const UpdateOffer long_ = UpdateOffer::of(
        *Json::parse(fill(R"({"is_hot": 1, "url": "https://u/%s", "descr": "%s"})", huge, huge).toUtf8()));
    EXPECT_EQ(long_.url.size(), 1024);
    EXPECT_EQ(long_.descr->size(), 2000);
    // A number as description is taken as its text.
    EXPECT_EQ(UpdateOffer::of(*Json::parse(R"({"is_hot": 1, "url": "https://u/a.zip", "descr": 5})")),
              (UpdateOffer{UpdateKind::Hot, false, "https://u/a.zip", "5"}));
    // 3 << 19 bytes are 1.5 MiB and 3 << 20 are 3 MiB. A total of -1 stands for an unknown size
    // and is left out of the text.
    EXPECT_EQ(progressText(3 << 19, 3 << 20), "(1.50M/3.00M)");
    EXPECT_EQ(progressText(3 << 19, -1), "(1.50M)");
}

TEST(ServerRecordTest, TakesTheFirstHallAndLeavesOutEmptyFolders)
{
    const auto record = serverRecordOf(*Json::parse(
        R"({"cdn": "http://c/", "img": {"face": "f/", "gift": ""}, "svr": {"hall": [["a", "7"], ["b", 8]]}})"));
    // The empty `gift` gives no entry at all, whereas the task folder, which the reply does not
    // name, falls back to the bare `cdn`. Only the first hall is taken.
    EXPECT_EQ(record, Json::parse(R"({"SERVER_IP": "a", "SERVER_PORT": "7", "ADDRESS_FACE": "http://c/f/",
                                      "ADDRESS_TASK": "http://c/", "CDN": "http://c/"})"));
    // A port must fit 16 bits; 70000 does not, and the whole record is refused.
    EXPECT_FALSE(serverRecordOf(*Json::parse(R"({"svr": {"hall": [["a", 70000]]}})")));

    const QString huge(1 << 20, u'x');
    const auto long_ = serverRecordOf(*Json::parse(
        fill(R"({"cdn": "%s", "img": {"face": "%s"}, "svr": {"hall": [["a", 7]]}})", huge, huge).toUtf8()));
    // Each part is cut to 1024 characters before they are joined, which is why the face address
    // has 2048.
    EXPECT_EQ((*long_)["CDN"].text().size(), 1024);
    EXPECT_EQ((*long_)["ADDRESS_FACE"].text().size(), 2048);
}

// What screens read of the saved record: an address that is not of the web, or that no fetch could take, is none.
TEST(ServerRecordTest, ScreensReadOnlyAddressesOfTheWeb)
{
    const QString longest = "https://c/" + QString(ServerAddresses::longest - 10, u'x');
    for (const auto& [saved, read] : std::vector<std::pair<QJsonValue, QString>>{
             {"http://c/f/", "http://c/f/"},
             {"https://pictures.example/face/", "https://pictures.example/face/"},
             {longest, longest},
             {longest + "x", ""},
             {"javascript:alert(1)//", ""},
             {"file:///etc/", ""},
             {"ftp://c/f/", ""},
             {"http:///f/", ""},
             {"/f/", ""},
             {"http://c d/", ""},
             {7, ""},
             {QJsonArray{"http://c/"}, ""},
         }) {
        // The same value goes into both fields to show that they follow one rule. A refused value
        // empties its own field and does not fail the record; `gift` is not saved here and reads
        // as empty.
        const auto addresses = ServerAddresses::decode(Json(QJsonObject{{"ADDRESS_FACE", saved}, {"CDN", saved}}));
        ASSERT_TRUE(addresses);
        EXPECT_EQ(addresses->face, read) << saved.toString().left(40).toStdString();
        EXPECT_EQ(addresses->cdn, read);
        EXPECT_EQ(addresses->gift, "");
    }
    // Only an object can be a record: a bare text, or nothing at all, decodes to none.
    EXPECT_FALSE(ServerAddresses::decode(Json(QJsonValue("http://c/"))));
    EXPECT_FALSE(ServerAddresses::decode(Json()));
}

TEST_F(StartUpTest, TheFirstStartAsksForTheCountryBeforeItsSecondPost)
{
    start({});
    EXPECT_FALSE(player.sees("arrowLeft"));
    // The second tap takes the choice back, so the confirm below finds no country and asks for
    // one.
    player.tap("USA");
    player.tap("USA");
    player.tap("btnOk");
    EXPECT_TRUE(player.reads("Please select your country"));
    player.wait(3s);

    player.tap("India");
    player.savePicture("country");
    player.tap("arrowRight");
    player.wait(1s);
    EXPECT_FALSE(player.sees("arrowRight"));
    player.tap("MiddleEast");
    player.drag({600, 360}, {640, 360});
    player.wait(1s);
    EXPECT_FALSE(player.sees("India/select"));
    // The last choice counts: India and MiddleEast were tapped before, yet Thailand alone is saved
    // and posted.
    player.tap("Thailand");
    player.tap("btnOk");

    EXPECT_TRUE(player.sees("LoginScene"));
    EXPECT_EQ(player.services().gameData.getGameData<QString>("district"), "Thailand");
    // The first post left before a country was known and carries 0. The two after the choice carry
    // the codes of Thailand.
    EXPECT_THAT(posted("scid"), ElementsAre("0", "4", "4"));
    EXPECT_THAT(posted("language"), ElementsAre("0", "2", "2"));
}

TEST_F(StartUpTest, ForcedUpdatesAreAppliedInOrderWithOneRestart)
{
    service.offerUpdate({.version = "1.5.6", .archive = updateTo("1.5.6"), .forced = true});
    // Both archives write the same two files, so the order of applying them decides what remains.
    service.offerUpdate({.version = "1.10.0", .archive = updateTo("1.10.0"), .forced = true});
    int restarts = 0;
    player.app.restarted.listen(player.app, [&](Services&) { ++restarts; });
    start("Canada");
    player.wait(1s);

    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(player.reads("Guest 1.10.0"));
    EXPECT_TRUE(player.reads("V1.10.0"));
    // No post carries 1.5.6: the second archive follows the first without a new question to the
    // server, and only the restarted app reports the final version.
    EXPECT_THAT(posted("ver"), ElementsAre("1.5.5", "1.10.0", "1.10.0"));
    EXPECT_EQ(player.services().config.MY_DISTRICT_CODE, 5);
    EXPECT_EQ(player.services().gameData.getGameData<Json>("updateSubGameRecord"), Json(QJsonArray()));
    // The downloaded archive is removed once it has been unpacked.
    EXPECT_FALSE(files::isFileExist(player.device.deployment.writablePath("update.zip")));
}

TEST_F(StartUpTest, AnOptionalUpdateAsksAndADeclinedOneEndsTheListWithoutARestart)
{
    service.offerUpdate({.version = "1.5.6", .archive = updateTo("1.5.6"), .description = "Brighter chips"});
    service.offerUpdate({.version = "1.5.7", .archive = updateTo("1.5.7")});
    start();
    EXPECT_TRUE(player.reads("Brighter chips"));
    player.savePicture("update-prompt");
    // A restart would put other services in place, so the same address at the end proves that none
    // took place.
    const Services* before = &player.services();
    player.tap("Button_sure");
    // The second offer has no description, so the prompt falls back to a standard text.
    EXPECT_TRUE(player.reads(player.text("update_ready")));
    player.savePicture("update-second");
    player.tap("Button_zhanbu");

    EXPECT_TRUE(player.sees("LoginScene"));
    EXPECT_EQ(&player.services(), before);
    // Declining the second update does not undo the first, whose files stay installed.
    EXPECT_EQ(files::read(installed("res/version.json")), R"({"version": "1.5.6"})");
    EXPECT_EQ(player.services().dialogs.getDialogCount(), 0);
}

TEST_F(StartUpTest, ThereIsNoWayPastAForcedStoreUpdate)
{
    service.offerUpdate({.version = "2.0.0", .forced = true});
    start();
    // Counted beforehand, since the start may have made phone calls of its own. Confirming adds
    // exactly one and the back key adds none, and the notice stays open after both.
    const size_t calls = player.device.phone.calls.size();
    player.tap("Button_sure");
    player.pressBack();
    EXPECT_EQ(player.device.phone.calls.size(), calls + 1);
    EXPECT_TRUE(player.sees("updataLayer"));
    EXPECT_FALSE(player.sees("Button_zhanbu"));
}

TEST_F(StartUpTest, AHostileArchiveIsRefusedAndAnyWayOutOfTheNoticeExits)
{
    // The first entry is harmless and the second climbs out of the target folder. That the first
    // is not installed either shows that one bad entry refuses the whole archive.
    service.offerUpdate({.version = "2", .archive = zipOf({{"res/a.json", "{}"}, {"../escape", "x"}}), .forced = true});
    start();
    EXPECT_TRUE(player.reads(player.text("Hot_Update_Zip_Fail")));
    EXPECT_FALSE(files::isFileExist(installed("res/a.json")));
    // Only an unpacked archive is removed.
    EXPECT_TRUE(files::isFileExist(player.device.deployment.writablePath("update.zip")));
    // A tap beside the notice counts as leaving it, and leaving it ends the app.
    player.tap("pnlMask");
    EXPECT_TRUE(player.hasExited);
}

// A page unpacked among the resources could be opened from the disk, with the right to read the player's files.
TEST_F(StartUpTest, UpdatesAndLanguagePacksInstallOnlyPicturesSoundsFontsAndTexts)
{
    // The upper-case suffix shows that letter case does not matter.
    const QStringList installable{"pictures/a.PNG", "sounds/a.ogg", "fonts/a.ttf", "texts/a.json"};
    // Among these, "a.svg.html" shows that the last suffix decides, and "noSuffix" that a name
    // without one is left out.
    const QStringList leftOut{"page.html",  "pay.htm", "layouts/HallScene.qml", "src.zip", "run.sh", "library.so",
                              "a.svg.html", "noSuffix"};
    // Packs the same names under the given folder, so the update and the language pack are held to
    // the same lists.
    const auto archiveIn = [&](const QString& folder) {
        std::vector<ZipEntry> entries;
        for (const QString& name : installable + leftOut)
            entries.push_back({(folder + name).toUtf8(), "{}"});
        return zipOf(entries);
    };
    service.offerUpdate({.version = "2", .archive = archiveIn("res/"), .forced = true});
    service.offerLanguagePack("3", archiveIn("res/Thailand/"));
    start("Thailand");
    player.wait(1s);

    // Reaching the login means that neither archive was refused as a whole: unwanted files are
    // skipped and the rest is installed.
    ASSERT_TRUE(player.sees("LoginScene"));
    for (const QString folder : {"res/", "res/Thailand/"}) {
        for (const QString& name : installable)
            EXPECT_TRUE(files::isFileExist(installed(folder + name))) << (folder + name).toStdString();
        for (const QString& name : leftOut)
            EXPECT_FALSE(files::isFileExist(installed(folder + name))) << (folder + name).toStdString();
    }
}

TEST_F(StartUpTest, AnUpdateWritesNothingWhereALinkInItsWayPoints)
{
    QTemporaryDir elsewhere;
    // These files bear the names that the update is about to write, so a write that followed a
    // link would replace "precious".
    files::write(elsewhere.filePath("res/version.json"), "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
    files::write(elsewhere.filePath("update.zip"), "precious", files::Lasting::OldOrNew, files::Returns::OnDisk);
    const auto home = [&](const QString& name) { return player.device.deployment.writablePath(name); };
    // The folder must exist first, as `QFile::link` does not create the folders above a link.
    files::mkdir(home(""));
    // Links stand at all three places the update writes to: the installed folder, the folder
    // beside it for staging, and the downloaded archive.
    QFile::link(elsewhere.path(), home("hotupdate"));
    QFile::link(elsewhere.path(), home("hotupdate.staging"));
    QFile::link(elsewhere.filePath("update.zip"), home("update.zip"));
    service.offerUpdate({.version = "1.5.6", .archive = updateTo("1.5.6"), .forced = true});
    start();
    player.wait(1s);

    // The update still takes effect. The links are replaced and not followed, so the checks below
    // find the other folder unchanged and a real folder where the first link stood.
    EXPECT_TRUE(player.reads("V1.5.6"));
    EXPECT_EQ(files::read(elsewhere.filePath("res/version.json")), "precious");
    EXPECT_EQ(files::read(elsewhere.filePath("update.zip")), "precious");
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"res", "update.zip"}));
    EXPECT_FALSE(QFileInfo(home("hotupdate")).isSymLink());
}

TEST_F(StartUpTest, AnArchiveIsNotFetchedOverPlainHttpFromAnotherMachine)
{
    // The entry is written by hand to give an address on another host. Being forced, it cannot be
    // skipped, and the start ends in a notice.
    service.overrides["upd"] =
        QJsonArray{QJsonObject{{"is_hot", 1}, {"force", 1}, {"url", "http://updates.invalid/a.zip"}}};
    start();
    EXPECT_TRUE(player.reads(player.text("Hot_Update_Not_NetWord")));
}

TEST_F(StartUpTest, LanguagePacksTakeEffectAtOnceAndTheirVersionIsReported)
{
    // The first pack brings a text and no version, the second only the version file. Both must be
    // applied for the checks below to hold.
    service.offerLanguagePack("3", zipOf({{"res/Thailand/texts/a.json", R"({"login_guest": {"Thailand": "แขก"}})"}}));
    service.offerLanguagePack("4", zipOf({{"res/languagePackConf.json", R"({"version": 4})"}}));
    start("Thailand");
    player.wait(1s);
    EXPECT_EQ(player.textOf("btnGuess"), "แขก");
    // The first two posts still report 0. The 4 comes from the version file of the second pack.
    EXPECT_THAT(posted("lanPackVersion"), ElementsAre("0", "0", "4"));
}

TEST_F(StartUpTest, MaintenanceStopsTheStartAndItsConfirmExits)
{
    // The test clock stands at noon, and 5400 seconds are an hour and a half, hence the range from
    // 12:00 to 13:30 on the screen.
    const qint64 noon = clock.wallTime().toSecsSinceEpoch();
    service.maintenance = {.start = noon, .end = noon + 5400, .english = "Back soon", .thai = "เร็ว ๆ นี้"};
    start();
    EXPECT_TRUE(player.reads("Back soon"));
    EXPECT_TRUE(player.reads("time:2026-03-14 12:00:00--2026-03-14 13:30:00"));
    player.savePicture("maintenance");
    player.tap("btn1");
    EXPECT_TRUE(player.hasExited);
    // The start has not moved on behind the notice.
    EXPECT_TRUE(player.sees("UpdateScene"));
}

TEST_F(StartUpTest, FailedAndUnusableRepliesLetTheStartGoOn)
{
    // The two replies fail in different ways: an error status, and a success whose body is not
    // JSON. Neither may keep the player from the login.
    server.web.answerNext(500);
    server.web.answerNext(200, "<html>");
    start();
    EXPECT_TRUE(player.sees("LoginScene"));
}

TEST_F(StartUpTest, AServerThatDoesNotAnswerIsWaitedForInSightUntilTheDeadline)
{
    // Listens but never replies, so the request stays open until the app gives up on it.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    player.services().config.WEB = QString("http://127.0.0.1:%1").arg(silent.serverPort());
    // Time goes on while the request is on its way.
    clock.setSettler({});
    start();
    const QString waiting = player.text("startup_connecting");
    // Counted rather than just looked for, so that a second loading sign on top of the first would
    // show.
    const auto rollingDice = [&] { return player.allInSight("fla_saizi_Loading").size(); };
    // Nothing is shown in the first 100 ms, which spares quick replies a flash of the sign. A
    // second later both the text and the dice are there.
    EXPECT_FALSE(player.reads(waiting));
    EXPECT_EQ(rollingDice(), 0u);
    player.wait(1s);
    EXPECT_TRUE(player.reads(waiting));
    EXPECT_EQ(rollingDice(), 1u);
    player.savePicture("connecting");
    // Far enough to pass the deadline, after which the start goes on as after a failed reply.
    player.wait(2min);
    EXPECT_FALSE(player.reads(waiting));
    EXPECT_EQ(rollingDice(), 0u);
    EXPECT_TRUE(player.sees("LoginScene"));
}

// Only the resources' marker decides: once it is there neither archive is unpacked again, and the games' archive is
// never unpacked without the resources' in the same start.
struct ShippedArchives : StartUpTest, ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {};

TEST_P(ShippedArchives, AreUnpackedOnlyBehindTheResourcesArchive)
{
    // The third value is the expected outcome, not a setting. The games' archive is shipped in
    // every case, so whether it is unpacked depends on the other two alone.
    const auto [resourcesShipped, resourcesMarked, gamesUnpacked] = GetParam();
    if (resourcesShipped)
        ship("res/res.zip", zipOf({{"a.txt", "a"}}));
    ship("games.zip", zipOf({{"b.txt", "b"}}));
    // The marker is a folder; its being there is all that counts.
    if (resourcesMarked)
        files::mkdir(installed("firstRes"));
    start();
    // Needs both the archive and a missing marker: of the three cases, only (true, false, true)
    // unpacks it.
    EXPECT_EQ(files::isFileExist(installed("res/a.txt")), resourcesShipped && !resourcesMarked);
    EXPECT_EQ(files::isFileExist(installed("games/b.txt")), gamesUnpacked);
    // Unpacking the games leaves a marker of their own, and skipping them must not leave one.
    EXPECT_EQ(files::isDirExist(installed("firstGames")), gamesUnpacked);
    EXPECT_TRUE(player.sees("LoginScene"));
}

// Shipped resources, their marker, and whether the games' archive is unpacked.
INSTANTIATE_TEST_SUITE_P(Starts, ShippedArchives,
                         ::testing::Values(std::tuple(true, false, true), std::tuple(true, true, false),
                                           std::tuple(false, false, false)));

TEST_F(StartUpTest, ABrokenShippedArchiveCountsDownToTheExit)
{
    ship("res/res.zip", "not a zip");
    start();
    EXPECT_TRUE(player.reads("closes in 15 s."));
    player.savePicture("update-countdown");
    player.wait(14s);
    // The start has already used 100 ms, so after 14 s more 0.9 s remain, shown as 1. The last
    // second then carries the count past its end.
    EXPECT_TRUE(player.reads("closes in 1 s."));
    EXPECT_FALSE(player.hasExited);
    player.wait(1s);
    EXPECT_TRUE(player.hasExited);
}

TEST_F(StartUpTest, ADebugBuildLetsTheTesterPickTheServer)
{
    // Set before the start, which then offers the choice of servers in place of going on by
    // itself.
    player.services().config.APP_DEBUG = true;
    start();
    player.tap("WEB_EN_EX_TEXT");
    // Tapping a preset fills in its address; the start waits for the button below before it uses
    // one.
    EXPECT_EQ(player.textOf("endpoint"), "http://127.0.0.1:10002/api.php");
    player.tap("WEB_TH_EX_FORMAL");
    player.tap("btnStart");
    ASSERT_TRUE(player.waitFor("testId"));
    player.type("testId", "tester-0123456");
    player.tap("btnTest");
    // The typed name has 14 characters and the login carries the first 10. The "&" is part of the
    // check, as it shows that the value ends there.
    EXPECT_THAT(server.hall.received(CMD::CLIENT_LOGIN).at(0).readPb(), HasText("tester-012&"));
}

TEST_F(StartUpTest, TheUpdateRewardIsForgottenOnlyWhenConfirmed)
{
    Services& services = player.services();
    // The reward is set by hand and the dialog opened over an empty scene, so no start is needed
    // here.
    services.userInfo.upd = UpdateAward{.msg = "5000"};
    player.openEmptyScene("Thailand");
    services.dialogs.showDialog(routes::updataReward, *services.userInfo.upd);
    EXPECT_EQ(player.textOf("Text_num"), "5000");
    // The back key closes the dialog but keeps the reward, which the second dialog below relies on
    // when it reads `upd` again.
    services.dialogs.passBackKey();

    player.openEmptyScene("USA");
    services.dialogs.showDialog(routes::updataReward, *services.userInfo.upd);
    // The same amount is worded by district: bare for Thailand, with "chips" for the USA.
    EXPECT_EQ(player.textOf("Text_num"), "5000 chips");
    // In 1.5 s the picture turns by 1.5 × 60 = 90 degrees. The tolerance of 3 degrees equals 50 ms
    // of motion.
    player.wait(1500ms);
    // Endless motion is drawn at the ambient rate: 60 degrees a second, within one of its frames.
    EXPECT_NEAR(player.find("Image_guang").rotation(), 90, 3);
    player.savePicture("update-reward");
    player.tap("Button_sure");
    EXPECT_FALSE(services.userInfo.upd);
}

} // namespace
} // namespace quorvel
