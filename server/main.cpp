// quorvel-server: prints its web base on the first line of its output and serves until it is told to stop.
#include "server/Server.h"
#include "server/lobby/Lobby.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/signalfd.h>

namespace {

// Readable once the program is asked to stop. Ending by way of the event loop hands back the chips on the tables and
// saves the accounts. Must be made before any thread is.
int stopRequests()
{
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        sigaddset(&stopping, signal);
    sigprocmask(SIG_BLOCK, &stopping, nullptr);
    return signalfd(-1, &stopping, SFD_CLOEXEC);
}

// The key that the desktop's store signs its payment reports with: QUORVEL_STORE_KEY, or else the file "store-key" in
// the accounts' folder, made there once and the owner's alone. The desktop game finds the same file in its writable
// folder when that is where the accounts are, as `./run` keeps them. Never printed.
QByteArray storeKey(const QString& accountsFile)
{
    if (const QByteArray set = qgetenv("QUORVEL_STORE_KEY"); !set.isEmpty())
        return set;
    if (accountsFile.isEmpty())
        return {};
    const QString path = QFileInfo(accountsFile).absoluteDir().filePath("store-key");
    QFile kept(path);
    if (kept.open(QIODevice::ReadOnly)) {
        if (const QByteArray key = kept.readAll().trimmed(); key.size() >= 32)
            return key;
    }
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QByteArray key = random.toHex();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(key) != key.size() || !file.commit())
        qWarning("Cannot keep the store's key beside the accounts; payments of this run only are credited");
    return key;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quorvel;

    const int stop = stopRequests();
    // The server draws the pictures that it serves (heads, prizes, goods), and drawing text needs a GUI application;
    // it shows no window, so it never asks for a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSocketNotifier stopNotifier(stop, QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

    const QCommandLineOption accounts("accounts", "Keep the accounts in this file.", "file");
    const QCommandLineOption pictures(
        "pictures", "Keep uploaded head pictures in this folder (by default, beside the accounts).", "folder");
    const QCommandLineOption seed("seed", "Deal from this seed, in place of a random one.", "number");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("The local server of Quorvel.");
    arguments.addHelpOption();
    arguments.addOptions({accounts, pictures, seed});
    arguments.process(application);

    server::Options options{.accountsFile = arguments.value(accounts),
                            .pictureFolder = arguments.value(pictures),
                            .seed = QRandomGenerator::system()->generate64(),
                            .storeKey = storeKey(arguments.value(accounts))};
    if (options.pictureFolder.isEmpty() && !options.accountsFile.isEmpty())
        options.pictureFolder = QFileInfo(options.accountsFile).absoluteDir().filePath("server-pictures");
    if (bool isNumber = false; arguments.isSet(seed)) {
        options.seed = arguments.value(seed).toULongLong(&isNumber);
        if (!isNumber)
            arguments.showHelp(EXIT_FAILURE);
    }

    SystemClock clock;
    const server::Server server(clock, options);
    server.module<server::Lobby>().announceNowAndThen();
    QTextStream(stdout) << server.web.base() << Qt::endl;
    return QCoreApplication::exec();
}
