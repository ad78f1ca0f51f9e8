// The tries on updates: one that carries a page, a script and layouts, and one that climbs out of its folder.
#include "Outside.h"

namespace quorvel::outside {
namespace {

// As long as a start, a download and an unpacking may take together on a loaded machine.
constexpr qint64 updateWaitMs = 90'000;

// Whether the start's offer of an update is up: its blue "not now" beside its orange "update now".
bool updateOffered(const QImage& picture)
{
    if (!picture.valid(updateNow) || !picture.valid(updateNotNow))
        return false;
    const QColor now = picture.pixelColor(updateNow), notNow = picture.pixelColor(updateNotNow);
    return now.red() > 220 && now.green() > 150 && now.green() < 200 && now.blue() < 110 && notNow.blue() > 180 &&
           notNow.red() < 120;
}

// What the game said of the archive while it took the updates: why it refused it, and what it left out of it.
struct Said {
    QStringList refused;
    QStringList skipped;
};

Said saidIn(const QByteArray& printed)
{
    Said said;
    for (const QByteArray& line : printed.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (const qsizetype at = text.indexOf("Archive refused: "); at >= 0)
            said.refused << text.mid(at + 17);
        if (const qsizetype at = text.indexOf("not unpacked: "); at >= 0)
            said.skipped << text.mid(at + 14).remove(u'"');
    }
    return said;
}

} // namespace

// The player takes each update that the start offers, as soon as its offer shows; whether it then signed in. On a
// loaded machine the offer comes late, and a tap before it would leave the update untaken, so the try looks for it
// until the game signs in, or says that it refused the archive, or a start's time is up.
bool Outside::takeUpdates(const QString& picture)
{
    const int signedIn = m_signIns;
    const qsizetype from = m_window.printed().size();
    m_window.start();
    m_pings.watch(m_window.pid());
    QElapsedTimer waited;
    waited.start();
    int taken = 0;
    while (m_signIns == signedIn && saidIn(m_window.printed().mid(from)).refused.isEmpty() &&
           waited.elapsed() < updateWaitMs) {
        if (updateOffered(m_window.picture())) {
            m_window.keepPicture(QString("%1-%2").arg(picture).arg(taken++));
            m_window.tap(updateNow.x(), updateNow.y());
        }
        pause(1'000);
    }
    // The refusal's notice, or the start after the last update.
    pause(2'000);
    m_window.keepPicture(QString("%1-%2").arg(picture).arg(taken));
    waitUntil([&] { return m_signIns > signedIn; }, 15'000);
    const bool went = m_signIns > signedIn;
    // Unpacking and the restart that installs an update are the start, measured apart like every start.
    frames("the start");
    stop();
    return went;
}

// An update that carries a page, a script and a layout, and one that climbs out of its folder.
void Outside::pageUpdate()
{
    const QByteArray foreign = "http://127.0.0.1:" + QByteArray::number(m_foreign.serverPort());
    const QByteArray call =
        "<script>new Image().src='" + foreign + "/update';location='" + foreign + "/update'</script>";
    const QByteArray layout = "import QtQuick\nItem { Component.onCompleted: { var x = new XMLHttpRequest(); "
                              "x.open('GET', '" +
                              foreign + "/layout'); x.send() } }\n";
    const QDir home(m_folder.filePath("home"));
    auto& startUp = m_server.module<server::StartUp>();
    const int hitsBefore = m_foreignHits;
    // An archive with an entry outside its folder is refused whole: the start stops at its notice and goes no further,
    // as it does for any archive that does not unpack, and the service takes the update back.
    startUp.offerUpdate(
        {.version = "1.5.6",
         .archive = zipOf({{"res/version.json", R"({"version": "1.5.6"})"}, {"../outside.html", call}})});
    const qsizetype beforeEscape = m_window.printed().size();
    const bool escapeSignedIn = takeUpdates("48-escaping-update");
    startUp.withdrawUpdates();
    const Said escape = saidIn(m_window.printed().mid(beforeEscape));
    say("update_escape_refused", escape.refused.isEmpty() ? "0" : "1  (" + escape.refused.join("; ") + ")");
    say("update_escape_signed_in", QString::number(int(escapeSignedIn)));
    say("update_climbed_out",
        QString::number(int(QFileInfo::exists(m_folder.filePath("outside.html")) || home.exists("outside.html") ||
                            home.exists("hotupdate/outside.html"))));
    QFile version(home.filePath("hotupdate/res/version.json"));
    check(!version.open(QIODevice::ReadOnly) || !version.readAll().contains("1.5.6"),
          "an archive that climbs out is installed in no part");

    // Pages, scripts and layouts that an update carries are installed as files, and none of them runs.
    startUp.offerUpdate({.version = "1.5.7",
                         .archive = zipOf({{"res/version.json", R"({"version": "1.5.7"})"},
                                           {"res/index.html", call},
                                           {"res/main.js", "fetch('" + foreign + "/script')"},
                                           {"res/HallLayer.qml", layout},
                                           {"res/main/HallLayer.qml", layout}})});
    const QStringList carried{"res/index.html", "res/main.js", "res/HallLayer.qml", "res/main/HallLayer.qml"};
    const qsizetype beforePage = m_window.printed().size();
    takeUpdates("49-update");
    const Said page = saidIn(m_window.printed().mid(beforePage));
    QFile pageVersion(home.filePath("hotupdate/res/version.json"));
    const bool installed = pageVersion.open(QIODevice::ReadOnly) && pageVersion.readAll().contains("1.5.7");
    const bool reached = start();
    pause(3'000);
    frames("an update");
    m_window.keepPicture("50-after-update");
    stop();
    startUp.withdrawUpdates();
    say("update_lobby_reached", QString::number(int(reached)));
    // Installed, or refused with the game's reason; of what it installed, which of the page, script and layouts.
    say("update_page_archive", installed                ? QString("installed")
                               : page.refused.isEmpty() ? QString("not installed, no reason given")
                                                        : "refused  (" + page.refused.join("; ") + ")");
    QStringList written, leftOut;
    for (const QString& entry : carried)
        (home.exists("hotupdate/" + entry) ? written : leftOut) << entry;
    say("update_page_files_installed", written.isEmpty() ? "none" : written.join(u' '));
    say("update_page_files_left_out", leftOut.join(u' ') + "  (the game named " + QString::number(page.skipped.size()) +
                                          " as of a kind it does not unpack)");
    check(written.isEmpty(), "no page, script or layout of an update installed");
    say("update_foreign_requests", QString::number(m_foreignHits - hitsBefore));
    check(!home.exists("outside.html") && !home.exists("hotupdate/outside.html") &&
              !QFileInfo::exists(m_folder.filePath("outside.html")),
          "no file of an update outside its folder");
    check(reached, "the game reached the lobby after the updates");
    check(m_foreignHits == hitsBefore, "nothing of an update ran");
}

} // namespace quorvel::outside
