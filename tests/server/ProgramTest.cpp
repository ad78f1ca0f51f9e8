// The server as its own program, as ./run starts it: it prints its web base, serves the pictures it draws, and
// stops cleanly when asked.
#include "support/Testing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace quorvel {
namespace {

QByteArray fetch(QNetworkAccessManager& network, const QString& address, int& status)
{
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

TEST(Program, DrawsThePicturesItServesAndStopsWhenAsked)
{
    QTemporaryDir home;
    QProcess server;
    // The program shows no window: it must draw its text without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    server.setProcessEnvironment(environment);
    server.start(QCoreApplication::applicationDirPath() + "/quorvel-server",
                 {"--accounts", home.filePath("accounts.json")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(server.waitForReadyRead(10'000));
    const QString web = QString::fromUtf8(server.readLine()).trimmed();
    ASSERT_TRUE(web.startsWith("http://127.0.0.1:")) << web.toStdString();

    QNetworkAccessManager network;
    for (const char* picture : {"reward/mail_chips.png", "reward/mail_points.png", "reward/mail_horn.png"}) {
        int status = 0;
        const QByteArray body = fetch(network, web + "/cdn/" + picture, status);
        EXPECT_EQ(status, 200) << picture;
        EXPECT_TRUE(body.startsWith("\x89PNG")) << picture;
    }
    EXPECT_EQ(server.state(), QProcess::Running);

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(10'000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

} // namespace
} // namespace quorvel
