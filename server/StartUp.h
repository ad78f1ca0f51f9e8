// What a client learns before anybody signs in: switches, addresses, updates, language packs, or maintenance.
#pragma once

#include "wire/Query.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quorvel::server {

class Server;

struct Maintenance {
    // Unix seconds.
    qint64 start = 0;
    qint64 end = 0;
    QString english;
    QString thai;

    QJsonObject reply() const;
};

struct Update {
    // Offered to clients whose version is lower.
    QString version;
    // None: a new app, to be had from the store.
    std::optional<QByteArray> archive;
    bool forced = false;
    QString description;
};

class StartUp {
public:
    explicit StartUp(Server& server);

    void offerUpdate(const Update& update);
    // Offers no update from now on, as a service does that takes back one which clients refused.
    void withdrawUpdates() { m_updates.clear(); }
    // Offered to clients that have chosen a language and whose pack version is lower.
    void offerLanguagePack(const QString& version, const QByteArray& archive);

    // While set, the start-up request and every sign-in are answered with it.
    std::optional<Maintenance> maintenance;
    QJsonObject switches;
    // Members of the reply's `data` that replace the usual ones.
    QJsonObject overrides;

private:
    struct Offer {
        QString version;
        QJsonObject entry;
    };

    QJsonObject beforeLogin(const Query& form) const;
    static QJsonArray newerThan(const QString& version, const std::vector<Offer>& offers);

    Server& m_server;
    std::vector<Offer> m_updates;
    std::vector<Offer> m_packs;
};

} // namespace quorvel::server
