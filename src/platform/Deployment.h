// The settings of a deployment. This is the one place that reads them from the environment.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorvel {

// Whose rules the client follows. A run-time value, so that every platform's rules run on one desktop.
enum class Platform { Android, Ios, Windows, Mac };

// The origins whose pages the web view shows. Each is served over https, or over http from this machine; pages of any
// other scheme, host or port are refused, whoever names them.
class PageOrigins {
public:
    PageOrigins() = default;
    // Those that cannot be served as pages are left out.
    explicit PageOrigins(const QStringList& origins)
    {
        for (const QString& origin : origins)
            if (const QString own = originOf(QUrl(origin)); !own.isEmpty() && !m_origins.contains(own))
                m_origins.append(own);
    }

    // "scheme://host:port" of an address that may be served as a page, or nothing.
    static QString originOf(const QUrl& address)
    {
        const QString scheme = address.scheme().toLower();
        const QString host = address.host().toLower();
        if (!address.isValid() || host.isEmpty() || !address.userInfo().isEmpty())
            return {};
        if (scheme != "https" && !(scheme == "http" && isLoopback(host)))
            return {};
        const int port = address.port(scheme == "https" ? 443 : 80);
        return scheme + "://" + (host.contains(u':') ? '[' + host + ']' : host) + ':' + QString::number(port);
    }

    bool allows(const QUrl& address) const
    {
        const QString origin = originOf(address);
        return !origin.isEmpty() && m_origins.contains(origin);
    }
    const QStringList& list() const { return m_origins; }

private:
    static bool isLoopback(const QString& host)
    {
        if (host == "localhost" || host == "::1")
            return true;
        const QStringList parts = host.split(u'.');
        bool numbers = parts.size() == 4;
        for (const QString& part : parts) {
            bool number = false;
            numbers = numbers && part.toUInt(&number) < 256 && number;
        }
        return numbers && parts[0] == "127";
    }

    QStringList m_origins;
};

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
    // QUORVEL_WEB_ORIGINS: the origins, beside the web API's own, whose pages the web view shows, separated by spaces
    // or commas.
    QStringList webOrigins;

    // A value that makes no sense is reported and leaves the default.
    static Deployment fromEnvironment();

    // The path of a file or folder in the writable directory.
    QString writablePath(const QString& name) const { return home + u'/' + name; }
    // Where the app is offered for download.
    QString downloadPage() const { return web + "/home/down.php?down=1"; }
    PageOrigins pageOrigins() const { return PageOrigins(QStringList{web} + webOrigins); }
};

} // namespace quorvel
