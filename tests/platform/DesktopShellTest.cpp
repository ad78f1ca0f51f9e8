/*
 * Drives a DesktopShell through `call` with requests shaped as an Android or an iOS client sends
 * them, and checks what comes back and which files are left in a temporary home. Pictures travel
 * from a painted test image through a chooser command to the picker, whose answer arrives later,
 * so the tests wait for it. Shares and app queries are judged straight after the call, by its
 * result and by the contents of the `shared` folder. GoogleTest builds a new fixture for each
 * test, so files and recorded answers don't carry over.
 */
#include "platform/DesktopShell.h"
#include "platform/Credentials.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/Testing.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Android arguments go by position, so their order in the array matters; no callback is attached.
NativeCall android(const QString& method, const QJsonArray& arguments = {})
{
    return {NativeTarget::Activity, method, Json(arguments), {}};
}

// iOS arguments go by name in one record. Without a callback the call holds an empty one, which
// tests as false.
NativeCall ios(const QString& method, const QJsonObject& record = {}, NativeCallback callback = {})
{
    return {NativeTarget::AppController, method, Json(record), std::move(callback)};
}

// JPEG is lossy, so colours are compared by the sum of their channel differences: (3, 250, 4)
// against pure green gives 3 + 5 + 4 = 12 and passes, while red against green gives 510.
bool near(const QColor& seen, const QColor& wanted)
{
    return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
               std::abs(seen.blue() - wanted.blue()) <
           40;
}

struct DesktopShellTest : ::testing::Test, Lifetime {
    DesktopShellTest()
    {
        shell.updataIcon.listen(this, [this](const QString& path) { picked.append(path); });
    }

    QString path(const QString& name) const { return home.filePath(name); }

    // A red quarter, a green half and a blue quarter, from left to right.
    void choose(QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        // The bands meet only if the width divides by four: 400 gives 100, 200 and 100 columns. A
        // width of 42 would leave its last column unpainted, and a new QImage starts with
        // undefined pixels.
        painter.fillRect(0, 0, size.width() / 4, size.height(), Qt::red);
        painter.fillRect(size.width() / 4, 0, size.width() / 2, size.height(), Qt::green);
        painter.fillRect(size.width() * 3 / 4, 0, size.width() / 4, size.height(), Qt::blue);
        painter.end();
        // The chooser command prints this same path, since `sh -c` takes the argument after the
        // script as `$0`. The picture must therefore be saved before a picker is called.
        image.save(path("chosen.png"));
    }

    // Sorted by name, so that tests can index the result; empty while the folder does not exist.
    QStringList shared() const { return QDir(path("shared")).entryList(QDir::Files, QDir::Name); }

    // Members are built in the order declared: the shell takes the clock, settings and
    // credentials, and their paths need `home`, so these must stay above it.
    ManualClock clock;
    QTemporaryDir home;
    Settings settings{home.filePath("settings")};
    Credentials credentials{nullptr, home.filePath("credentials"), QByteArray(16, 'k')};
    // The file chooser's stand-in names the chosen file at once.
    DesktopShell shell{clock, settings, credentials, Deployment{.home = home.path()},
                       QStringList{"/bin/sh", "-c", "printf %s \"$0\"", home.filePath("chosen.png")}};
    QStringList picked;
};

TEST_F(DesktopShellTest, TheCroppingPickersHandOverTheMiddleSquareAndTheAlbumThePictureWhole)
{
    struct Row {
        NativeCall call;
        QSize chosen;
        QSize handedOver;
    };
    QStringList answered;
    const NativeCallback onIos = [&](const Json& result) { answered.append(result["path"].text()); };
    const Row rows[] = {
        {android("openPhotoClip"), {2000, 1000}, {512, 512}},
        {ios("openPhotoAndClip", {}, onIos), {2000, 1000}, {512, 512}},
        {android("openCamera"), {400, 200}, {200, 200}},
        {android("openPhotoDir"), {2000, 1000}, {1600, 800}},
    };
    for (const Row& row : rows) {
        choose(row.chosen);
        // iOS answers the caller, Android through `updataIcon`.
        QStringList& heard = row.call.callback ? answered : picked;
        // The answer may come after `call` has returned, so a longer list, not the result, shows
        // that it has arrived.
        const qsizetype before = heard.size();
        ASSERT_TRUE(shell.call(row.call).ok);
        ASSERT_TRUE(eventually([&] { return heard.size() > before; })) << row.call.method.toStdString();
        const QString file = heard.back();
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), "jpeg") << row.call.method.toStdString();
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), row.handedOver) << row.call.method.toStdString();
        // A square result marks a cropped row. From 2000x1000 the middle square spans columns 500
        // to 1499, exactly the green band, so both edges must be green; the uncropped picture
        // still shows red and blue there.
        const bool cropped = row.handedOver.width() == row.handedOver.height();
        EXPECT_TRUE(near(image.pixelColor(2, image.height() / 2), cropped ? Qt::green : Qt::red))
            << row.call.method.toStdString();
        EXPECT_TRUE(near(image.pixelColor(image.width() - 3, 2), cropped ? Qt::green : Qt::blue))
            << row.call.method.toStdString();
        EXPECT_TRUE(file.startsWith(path("cache/picked/")));
    }
    // One row carries a callback and three do not, so these counts also show that no answer was
    // heard both ways.
    EXPECT_EQ(answered.size(), 1);
    EXPECT_EQ(picked.size(), 3);
}

TEST_F(DesktopShellTest, SharesKeepWhatWasSharedAndAnswerOnlyWhenSomethingWasKept)
{
    choose({40, 20});
    const QString picture = path("chosen.png");
    EXPECT_TRUE(shell.call(android("onFaceBookSDKShare", {picture})).ok);
    EXPECT_TRUE(shell.call(ios("shareLinePhoto", {{"imgPath", picture}})).ok);
    EXPECT_TRUE(shell.call(android("shareFacebookNote", {"https://quorvel.example/down", "ไพ่ดี"})).ok);
    EXPECT_TRUE(shell.call(ios("shareFacebookMessenger", {{"title", "t"}, {"url", "u"}, {"content", "c"}})).ok);
    EXPECT_TRUE(shell.call(android("shareLine", {"Quorvel", "come and play"})).ok);
    const QStringList files = shared();
    // Stops the test here on a wrong count, because the indexes below would run past the list.
    ASSERT_EQ(files.size(), 5);
    EXPECT_THAT(files, ElementsAre(HasText("-1-facebook.png"), HasText("-2-line.png"), HasText("-3-facebook.json"),
                                   HasText("-4-messenger.json"), HasText("-5-line.json")));
    // Equal bytes mean the picture was kept as it was, not encoded again.
    EXPECT_EQ(files::read(path("shared/" + files[0])), files::read(picture));
    const auto read = [&](int index) { return *Json::parse(*files::read(path("shared/" + files[index]))); };
    EXPECT_EQ(read(2)["content"].text(), "ไพ่ดี");
    EXPECT_EQ(read(2)["url"].text(), "https://quorvel.example/down");
    EXPECT_EQ(read(3)["title"].text(), "t");
    // The call gave no `pageId`, and it reads back as empty text.
    EXPECT_EQ(read(3)["pageId"].text(), "");
    EXPECT_EQ(read(4)["network"].text(), "line");
    EXPECT_EQ(read(4)["content"].text(), "come and play");

    // Nothing to share is no success.
    files::write(path("notes.txt"), "not a picture", files::Lasting::OldOrNew, files::Returns::OnDisk);
    EXPECT_FALSE(shell.call(android("shareLinePhoto", {path("missing.png")})).ok);
    EXPECT_FALSE(shell.call(ios("FaceBookShare", {{"path", path("notes.txt")}})).ok);
    // Still five: the refused shares left no file behind.
    EXPECT_EQ(shared().size(), 5);
}

TEST_F(DesktopShellTest, HasFacebookAndLineInstalledAndVibratesWithoutAFuss)
{
    // Android asks by package name and expects a boolean, iOS asks by URL scheme and expects 1 or
    // 0.
    const std::pair<NativeCall, Json> rows[] = {
        {android("checkAppExist", {"com.facebook.katana"}), Json(true)},
        {android("checkAppExist", {"com.facebook.orca"}), Json(true)},
        {android("checkAppExist", {"jp.naver.line.android"}), Json(true)},
        {android("checkAppExist", {"com.whatsapp"}), Json(false)},
        {ios("checkAppExist", {{"packageName", "line://"}}), Json(1)},
        {ios("checkAppExist", {{"packageName", "fb-messenger-share-api://"}}), Json(1)},
        {ios("checkAppExist", {{"packageName", "whatsapp://"}}), Json(0)},
    };
    for (const auto& [call, answer] : rows) {
        const NativeResult result = shell.call(call);
        // An app that is not installed is still a successful call; only the value says no.
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.value, answer) << call.arguments.encode().toStdString();
    }
    EXPECT_TRUE(shell.call(android("startVibrator")).ok);
    EXPECT_TRUE(shell.call(ios("shakeOneTime")).ok);
    EXPECT_THAT(shared(), IsEmpty());
}

} // namespace
} // namespace quorvel
