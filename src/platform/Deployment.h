// The settings of a deployment. This is the one place that reads them from the environment.
#pragma once

#include <QSize>
#include <QString>

namespace quorvel {

// Whose rules the client follows. A run-time value, so that every platform's rules run on one desktop.
enum class Platform { Android, Ios, Windows, Mac };

struct Deployment {
    QString web;                           // QUORVEL_WEB: the web API base, with no slash at its end.
    QString home;                          // QUORVEL_HOME: the writable directory.
    Platform platform = Platform::Android; // QUORVEL_PLATFORM
    QSize frame{1280, 720};                // QUORVEL_FRAME: the window size in pixels.
    // QUORVEL_PAY: what the desktop's store and pay channels answer: "ask" (a window asks), "approve", "decline",
    // "cancel" or "unreachable".
    QString pay = "ask";
    QByteArray stateKey;   // QUORVEL_STATE_KEY: when empty, one is made once per install.
    QByteArray requestKey; // QUORVEL_REQUEST_KEY
    // QUORVEL_STORE_KEY: what the desktop's store signs its payment reports with. When empty, the file "store-key" of
    // the writable directory, made there once, where the local server of `./run` finds it beside its accounts.
    QByteArray storeKey;

    // A value that makes no sense is reported and leaves the default.
    static Deployment fromEnvironment();

    // The path of a file or folder in the writable directory.
    QString writablePath(const QString& name) const { return home + u'/' + name; }
    // Where the app is offered for download.
    QString downloadPage() const { return web + "/home/down.php?down=1"; }
};

} // namespace quorvel
