// The web API: form posts to "/api.php", and the pictures and archives under "/cdn/".
#pragma once

#include "wire/Query.h"

#include <QJsonObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>

class QHttpServer;

namespace quorvel::server {

class WebApi {
public:
    // Gives the whole reply.
    using ActionHandler = std::function<QJsonObject(const Query&)>;
    using FileSource = std::function<std::optional<QByteArray>(const QString& name)>;

    WebApi();
    ~WebApi();

    // "http://127.0.0.1:40123"
    QString base() const { return m_base; }
    QString cdn() const { return m_base + "/cdn/"; }

    void onAction(const QString& action, ActionHandler handler) { m_actions[action] = std::move(handler); }
    // Serves the files of one folder of the cdn, such as "face/".
    void onFolder(const QString& folder, FileSource source) { m_folders[folder] = std::move(source); }
    // Serves these bytes under the name, and returns their address.
    QString publish(const QString& name, const QByteArray& bytes);

    // The next post gets this answer in place of being handled.
    void answerNext(int status, const QByteArray& body = {}) { m_scripted.push_back({status, body}); }
    // The latest posts, oldest first.
    const std::deque<Query>& received() const { return m_received; }

private:
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    Answer post(const Query& form);
    Answer get(const QString& path) const;

    std::unique_ptr<QHttpServer> m_http;
    QString m_base;
    std::map<QString, ActionHandler> m_actions;
    std::map<QString, FileSource> m_folders;
    std::map<QString, QByteArray> m_files;
    std::deque<Answer> m_scripted;
    std::deque<Query> m_received;
};

} // namespace quorvel::server
