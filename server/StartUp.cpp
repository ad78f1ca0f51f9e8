/*
 * Tells a client, before anyone signs in, what it needs to start. Updates and language packs are
 * offered beforehand: their archives are published on the web server and their reply entries are
 * built and stored at once. Each start-up request then compares the client's own versions with the
 * stored offers and puts the newer ones beside the switches, the folders and the hall's address.
 * While maintenance is set, its notice replaces that whole reply.
 */
#include "server/StartUp.h"

#include "server/Server.h"

#include <QVersionNumber>

namespace quorvel::server {

QJsonObject Maintenance::reply() const
{
    const QJsonObject texts{{"English", english}, {"Thailand", thai}};
    return {{"code", 204}, {"data", QJsonObject{{"stime", start}, {"etime", end}, {"msg", texts}}}};
}

StartUp::StartUp(Server& server) : m_server(server)
{
    for (const char* name :
         {"other_charge", "exchange", "transfer", "activity", "visitor_login", "variety", "bairenchang"})
        switches[name] = 1;
    switches["transfer_version"] = "99.0.0";
    server.web.onAction("login.beforeLogin", [this](const Query& form) { return beforeLogin(form); });
}

void StartUp::offerUpdate(const Update& update)
{
    QJsonObject entry{{"is_hot", update.archive ? 1 : 0}, {"force", int(update.forced)}, {"descr", update.description}};
    // The number is this offer's place counted from 1, so publishing has to come before the push.
    // An update without an archive gets no address but still uses up a number.
    if (update.archive)
        entry["url"] = m_server.web.publish(fill("update/%d.zip", m_updates.size() + 1), *update.archive);
    m_updates.push_back({update.version, entry});
}

void StartUp::offerLanguagePack(const QString& version, const QByteArray& archive)
{
    m_packs.push_back({version, {{"url", m_server.web.publish(fill("lang/%d.zip", m_packs.size() + 1), archive)}}});
}

QJsonObject StartUp::beforeLogin(const Query& form) const
{
    if (maintenance)
        return maintenance->reply();

    QJsonObject folders;
    for (const QString name :
         {"face", "gift", "good", "exg", "prop", "match", "game", "sign", "reward", "act", "feedback"})
        folders[name] = name + '/';
    QJsonArray halls;
    halls.append(QJsonArray{"127.0.0.1", m_server.hall.port()});
    // A client that sends no language, or 0, gets an empty pack list whatever its pack version is.
    const bool hasLanguage = form.integer("language").value_or(0) != 0;

    QJsonObject data{{"switch", switches},
                     {"cdn", m_server.web.cdn()},
                     {"img", folders},
                     {"svr", QJsonObject{{"hall", halls}}},
                     {"upd", newerThan(form.value("ver"), m_updates)},
                     {"lang", hasLanguage ? newerThan(form.value("lanPackVersion"), m_packs) : QJsonArray()}};
    // Applied last, so that an override wins. It replaces a member whole: overriding "switch"
    // drops all the usual switches instead of merging with them.
    for (const QString& key : overrides.keys())
        data[key] = overrides[key];
    return {{"code", 200}, {"data", data}};
}

QJsonArray StartUp::newerThan(const QString& version, const std::vector<Offer>& offers)
{
    QJsonArray entries;
    for (const Offer& offer : offers) {
        // Compared number by number, so 1.9.0 is lower than 1.10.0, which a comparison of text
        // would turn round. An empty version is lower than any numbered one and gets every offer,
        // in the order they were added.
        if (QVersionNumber::fromString(version) < QVersionNumber::fromString(offer.version))
            entries.append(offer.entry);
    }
    return entries;
}

} // namespace quorvel::server
