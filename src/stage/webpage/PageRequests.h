// The guard on every request of the page program's web engine: whatever asks (a frame of any kind, a script, a
// worker, markup alone), only the allowed origins are ever reached, and every other request is stopped before it
// leaves. Since nothing else leaves, neither does a referrer, whatever policy the page names.
#pragma once

#include "platform/Deployment.h"

#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace quorvel {

class PageRequests final : public QWebEngineUrlRequestInterceptor {
public:
    // Told of each top-level page that was stopped, for the game to decide; the page's own requests are stopped
    // without a word.
    using Refused = std::function<void(const QUrl& address)>;

    PageRequests(const PageOrigins& origins, Refused refused) : m_origins(origins), m_refused(std::move(refused)) {}

    // A socket's handshake is a request of the origin of its plain twin: ws to http, wss to https.
    static QUrl asked(const QUrl& address)
    {
        QUrl asked = address;
        if (const QString scheme = address.scheme().toLower(); scheme == "ws" || scheme == "wss")
            asked.setScheme(scheme == "ws" ? "http" : "https");
        return asked;
    }

    // The engine asks on the interface's thread, where the origins change too.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (m_origins.allows(asked(info.requestUrl())))
            return;
        info.block(true);
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && m_refused)
            m_refused(info.requestUrl());
    }

private:
    const PageOrigins& m_origins;
    Refused m_refused;
};

} // namespace quorvel
