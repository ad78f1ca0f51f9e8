/*
 * Runs a picture from the desktop picker through to the player's record, with a shell command in
 * the dialog's place and a stub server taking the upload. The shell reports the path of the
 * cropped file, HeadUtils sends that file, and the address in the reply becomes the head.
 */
#include "PictureFixture.h"

#include "platform/DesktopShell.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "ui/HeadUtils.h"

#include <QJsonArray>

namespace quorvel {
namespace {

// The desktop's cropping picker and the head upload, end to end: what the one hands over, the other sends.
struct PickedHead : PictureFixture {
    PickedHead()
    {
        QImage chosen(900, 600, QImage::Format_RGB32);
        chosen.fill(Qt::darkCyan);
        chosen.save(choice);
        shell.updataIcon.listen(this, [this](const QString& path) { picked = path; });
    }

    const QString choice = device.deployment.writablePath("holiday.png");
    Settings settings{device.deployment.writablePath("desktop")};
    // The argument after the script is its $0, so the command prints the chosen path and ends.
    DesktopShell shell{manualClock, settings, device.credentials, device.deployment,
                       QStringList{"/bin/sh", "-c", "printf %s \"$0\"", choice}};
    HeadUtils heads{*this, stage};
    QString picked;
};

TEST_F(PickedHead, APictureFromTheCroppingPickerBecomesTheHead)
{
    userInfo = {.uid = 7, .headIcon = "old", .token = "secret"};
    ASSERT_TRUE(shell.call({NativeTarget::ImageCrop, "openPhotoClip", Json(QJsonArray()), {}}).ok);
    // The path arrives later through the listener; until then there is nothing to send.
    ASSERT_TRUE(eventually([this] { return !picked.isEmpty(); }));
    web.serve("/api.php", R"({"code": 200, "data": {"file": "http://pictures/face/7.jpg"}})");
    heads.sendData(picked);
    finishRequests();
    EXPECT_EQ(userInfo.headIcon, "http://pictures/face/7.jpg");
    const QByteArray body = web.requests.last().body;
    EXPECT_TRUE(body.contains("filename=\"1.jpg\""));
    // The square, as a JPEG, whole.
    const QByteArray sent = *files::read(picked);
    EXPECT_TRUE(sent.startsWith("\xFF\xD8"));
    EXPECT_TRUE(body.contains(sent));
    // The 900 by 600 original has become a square.
    EXPECT_EQ(QImage::fromData(sent).size(), QSize(512, 512));
}

} // namespace
} // namespace quorvel
