/*
 * Answers the game's native calls on a desktop, where the system, a child process or a file on
 * disk plays the phone's part. The constructor registers handlers by the name of the call. Most
 * finish at once, but a picked picture arrives later, through the call's callback or else through
 * updataIcon. Sharing reaches no network: it leaves a file in the writable directory and reports
 * success once that file is there.
 */
#include "platform/DesktopShell.h"

#include "platform/Files.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonObject>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

namespace quorvel {
namespace {

// Loading the system's network monitor takes a moment, which the first frames should not wait for.
constexpr Millis reachabilityDelay = 3s;
// In pixels: the largest side of a square picture, and below it that of an uncropped one.
constexpr int headSide = 512;
constexpr int pictureSide = 1600;
constexpr int shareFailed = -1;

// Success is the number 1 to a call in the iOS manner and the boolean true to others.
NativeResult yes(const NativeCall& call)
{
    return {true, Json(call.isIos() ? QJsonValue(1) : QJsonValue(true))};
}

// Only web addresses go to the system, since openUrl() would also hand over local files and other
// programs' schemes. False as well when the system cannot open the address.
bool openAddress(const QUrl& url)
{
    return (url.scheme() == "https" || url.scheme() == "http") && QDesktopServices::openUrl(url);
}

// Only ever shrinks: for a side of 1600, 4000x3000 becomes 1600x1200, while 800x600 is returned as
// it is. A null image also passes through, for the caller to detect.
QImage fitted(const QImage& image, int side)
{
    const bool fits = std::max(image.width(), image.height()) <= side;
    return fits ? image : image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// For 4000x3000 the side is 3000 and the cut begins at x = 500, y = 0.
QImage middleSquare(const QImage& image)
{
    const int side = std::min(image.width(), image.height());
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

// The deployment's key, or the install's own, made once in the writable directory and the owner's alone.
QByteArray storeKeyOf(const Deployment& deployment)
{
    if (!deployment.storeKey.isEmpty())
        return deployment.storeKey;
    const QString path = deployment.writablePath("store-key");
    // 32 is the length of the key made below, 16 bytes in hex, so an empty or cut-off file is
    // replaced by a new key. Trimming lets the file end in a line break.
    if (const QByteArray kept = files::read(path).value_or(QByteArray()).trimmed(); kept.size() >= 32)
        return kept;
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QByteArray key = random.toHex();
    // The local server reads it from the disk.
    if (!files::write(path, key, files::Lasting::OldOrNew, files::Returns::OnDisk))
        qWarning("Cannot keep the store's key; the payments of this run are signed with a key of its own");
    return key;
}

// "ask", and whatever is not named here, leaves the answer to the person.
PayDesk::Chooser payChooser(const QString& setting, Owner owner)
{
    if (setting == "approve")
        return PayDesk::always(PayAnswer::Approve);
    if (setting == "decline")
        return PayDesk::always(PayAnswer::Decline);
    if (setting == "cancel")
        return PayDesk::always(PayAnswer::Cancel);
    if (setting == "unreachable")
        return PayDesk::always(PayAnswer::Unreachable);
    return PayDesk::askThePerson(owner);
}

} // namespace

// Members are initialized in the order in which the class declares them, not in the order written
// here, so m_deployment has to be declared before m_payDesk, whose arguments read it. The picker
// is a command line: the program first, then its arguments.
DesktopShell::DesktopShell(Clock& clock, Settings& settings, Credentials& credentials, Deployment deployment,
                           QStringList picker)
    : SimulatedShell(clock, credentials), m_deployment(std::move(deployment)),
      m_picker(picker.isEmpty() ? QStringList{QCoreApplication::applicationDirPath() + "/quorvel-picker"}
                                : std::move(picker)),
      m_http(clock), m_payDesk(clock, m_http, m_deployment.web, storeKeyOf(m_deployment),
                               payChooser(m_deployment.pay, owner()), &settings)
{
    m_payDesk.offerOn(*this);
    offerActions({"CopyToClipboard", "copyToClipboard"},
                 [](const NativeCall& call) { QGuiApplication::clipboard()->setText(textArgument(call, 0, "msg")); });
    offerActions({"goToAppStore"}, [this](const NativeCall&) { openAddress(m_deployment.downloadPage()); });
    offer("openBrowser", [](const NativeCall& call) {
        const bool opened = openAddress(textArgument(call, 0, "url"));
        return NativeResult{opened, Json(opened ? 1 : 0)};
    });
    // The file chooser stands in for the camera too.
    offerActions({"openCamera", "openPhotoClip", "openPhotoAndClip"},
                 [this](const NativeCall& call) { pickPicture(call, Crop::Square); });
    offerActions({"openPhotoDir"}, [this](const NativeCall& call) { pickPicture(call, Crop::None); });
    // A desktop has nothing to shake.
    offerActions({"startVibrator", "shakeOneTime"}, [](const NativeCall&) { qInfo("The phone vibrates once"); });
    offerSharing();
    clock.after(this, reachabilityDelay, [this] { watchReachability(); });
}

// A wired link counts as WiFi too; only the loopback interface is left out, as it runs even with
// no network.
std::optional<NetType> DesktopShell::netType() const
{
    const bool linked = std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
    return linked ? NetType::WiFi : NetType::NotReachable;
}

// The first battery whose capacity can be read decides. Text that is no number counts as 0, and a
// machine without a battery gets the simulated level.
int DesktopShell::batteryPercent() const
{
    for (const QFileInfo& battery : QDir("/sys/class/power_supply").entryInfoList({"BAT*"})) {
        if (const auto capacity = files::read(battery.filePath() + "/capacity"))
            return std::clamp(capacity->trimmed().toInt(), 0, 100);
    }
    return SimulatedShell::batteryPercent();
}

bool DesktopShell::saveToAlbum(const QString& path)
{
    const QString album = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Quorvel/";
    // The time, down to milliseconds, leads the name because QFile::copy() refuses to overwrite:
    // saving the same picture twice gives two files.
    const QString name = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmsszzz-") + QFileInfo(path).fileName();
    return files::mkdir(album) && QFile::copy(path, album + name);
}

void DesktopShell::watchReachability()
{
    // Without a back end instance() would be null, so the connection below must not be reached; no
    // changes are then reported from here.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &m_connections,
                     [this](QNetworkInformation::Reachability reachability) {
                         // Only a definite disconnection reports "0"; an unknown or limited state
                         // counts as connected.
                         netChanged.notify(reachability == QNetworkInformation::Reachability::Disconnected ? "0" : "1");
                     });
}

// Runs the chooser as a separate process and returns at once; finish() carries on when it ends.
// While one chooser is open, further calls are dropped without an answer.
void DesktopShell::pickPicture(const NativeCall& call, Crop crop)
{
    if (std::exchange(m_picking, true))
        return;
    auto* picker = new QProcess(&m_connections);
    const auto finish = [this, picker, call, crop] {
        // A program that fails to start emits only errorOccurred, but one that crashes emits
        // finished as well. Disconnecting first keeps finish() from running twice for one picker.
        picker->disconnect(&m_connections);
        picker->deleteLater();
        // Cleared before the picture is handed over, so that a callback may open the chooser
        // again.
        m_picking = false;
        if (picker->error() == QProcess::FailedToStart)
            qWarning() << "Cannot start" << picker->program();
        else if (const QByteArray path = picker->readAllStandardOutput(); !path.isEmpty())
            handOverPicture(call, QString::fromUtf8(path), crop);
    };
    QObject::connect(picker, &QProcess::finished, &m_connections, finish);
    QObject::connect(picker, &QProcess::errorOccurred, &m_connections, finish);
    picker->start(m_picker.front(), m_picker.mid(1));
}

// The game gets a copy of modest size, which also leaves behind where and when the photo was taken.
void DesktopShell::handOverPicture(const NativeCall& call, const QString& source, Crop crop)
{
    QImageReader reader(source);
    // Turns the pixels as the photo's orientation tag asks, before the square is cut from them.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    const QString folder = m_deployment.writablePath("cache/picked/");
    // Runs only ahead of the first pick, since the count rises below even when a pick fails.
    // Pictures handed over earlier in this run therefore stay.
    if (m_picked == 0)
        files::rmdir(m_deployment.home, folder);
    const QString path = folder + QString::number(++m_picked) + ".jpg";
    // The square is cut before shrinking: 4000x3000 gives 3000x3000 and then 512x512, where
    // shrinking first would leave only 384x384.
    const QImage copy = crop == Crop::Square ? fitted(middleSquare(image), headSide) : fitted(image, pictureSide);
    // The copy is null when the file could not be read as an image. Appending nothing creates the
    // file before save() writes into it. On a failure neither the callback nor updataIcon hears of
    // it.
    if (copy.isNull() || !files::mkdirPrivate(m_deployment.home, folder) || !files::append(path, {}) ||
        !copy.save(path, "JPG", 90))
        qInfo() << "The picked file is not a usable picture";
    else if (call.callback)
        call.callback(Json(QJsonObject{{"path", path}}));
    else
        updataIcon.notify(path);
}

// Pictures differ only in the name of the argument that holds the path. For texts the order of the
// fields matters, since a field's place in the list is also its argument's position.
void DesktopShell::offerSharing()
{
    offer("onFaceBookSDKShare", [this](const NativeCall& call) { return sharePicture(call, "facebook", "path"); });
    offer("FaceBookShare", [this](const NativeCall& call) { return sharePicture(call, "facebook", "path"); });
    offer("shareLinePhoto", [this](const NativeCall& call) { return sharePicture(call, "line", "imgPath"); });
    offer("shareFacebookNote", [this](const NativeCall& call) {
        return shareText(call, "facebook", {"url", "content"});
    });
    offer("shareFacebookMessenger", [this](const NativeCall& call) {
        return shareText(call, "messenger", {"title", "url", "btnStr", "pageId", "iconUrl", "content"});
    });
    offer("shareLine", [this](const NativeCall& call) { return shareText(call, "line", {"title", "content"}); });
}

// Named by the time and the order of sharing, so that nothing shared is overwritten and `ls` lists them in order.
std::optional<QString> DesktopShell::sharedFile(const QString& network, const QString& suffix)
{
    const QString folder = m_deployment.writablePath("shared/");
    if (!files::mkdirPrivate(m_deployment.home, folder))
        return {};
    // The counter separates two shares within one second, as in "-1-facebook.png" and
    // "-2-line.json".
    return folder + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-") + QString::number(++m_shared) + u'-' +
           network + u'.' + suffix;
}

NativeResult DesktopShell::sharePicture(const NativeCall& call, const QString& network, const QString& argument)
{
    const QString source = textArgument(call, 0, argument);
    const QString suffix = QFileInfo(source).suffix().toLower();
    // Judged by the file's content, not its suffix. Anything else, or a missing file, is refused
    // before a name is used up.
    const bool picture = !QImageReader::imageFormat(source).isEmpty();
    // A source without a suffix is named "png", but its bytes are copied unconverted.
    const auto target = picture ? sharedFile(network, suffix.isEmpty() ? "png" : suffix) : std::nullopt;
    if (!target || !QFile::copy(source, *target)) {
        qInfo() << "Nothing to share on" << network << "at" << source;
        return {false, Json(shareFailed)};
    }
    qInfo() << "Shared on" << network << "as" << *target;
    return yes(call);
}

// Each field serves as the argument's name and as the key in the JSON file: for shareLine,
// argument 0 is "title" and argument 1 is "content".
NativeResult DesktopShell::shareText(const NativeCall& call, const QString& network, const QStringList& fields)
{
    QJsonObject shared{{"network", network}};
    for (qsizetype position = 0; position < fields.size(); ++position)
        shared.insert(fields[position], textArgument(call, position, fields[position]));
    const auto target = sharedFile(network, "json");
    if (!target || !files::write(*target, Json(shared).encode(), files::Lasting::OldOrNew, files::Returns::OnDisk)) {
        qInfo() << "Cannot keep what was shared on" << network;
        return {false, Json(shareFailed)};
    }
    qInfo() << "Shared on" << network << "as" << *target;
    return yes(call);
}

} // namespace quorvel
