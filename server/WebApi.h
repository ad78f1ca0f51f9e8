// The web API: form posts to "/api.php", and the pictures and archives under "/cdn/".
#pragma once

#include "server/Multipart.h"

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
    // Gives the whole reply to a multipart post; the file is absent when the post had none.
    using UploadHandler = std::function<QJsonObject(const Query&, const std::optional<FilePart>&)>;
    // A post of more is refused unread.
    static constexpr qsizetype largestPost = 4 << 20;
    using FileSource = std::function<std::optional<QByteArray>(const QString& name)>;

    WebApi();
    ~WebApi();

    // "http://127.0.0.1:40123"
    QString base() const { return m_base; }
    QString cdn() const { return m_base + "/cdn/"; }

    void onAction(const QString& action, ActionHandler handler) { m_actions[action] = std::move(handler); }
    void onUpload(const QString& action, UploadHandler handler) { m_uploads[action] = std::move(handler); }
    // Serves the files of one folder of the cdn, such as "face/".
    void onFolder(const QString& folder, FileSource source) { m_folders[folder] = std::move(source); }
    // Tells from the activity page's address whether its player reads Thai.
    using ReaderOfPage = std::function<bool(const Query& address)>;
    void onActivityPage(ReaderOfPage readsThai) { m_activityReadsThai = std::move(readsThai); }
    // Serves these bytes under the name, and returns their address.
    QString publish(const QString& name, const QByteArray& bytes);

    // The next post gets this answer in place of being handled.
    void answerNext(int status, const QByteArray& body = {}) { m_scripted.push_back({status, body}); }
    // A hostile server: the activity page is these bytes in place of its own, when they are any.
    std::function<QByteArray(const Query& address)> activityPageInstead;
    // Sees each post of a form around its handling, as an audit would; it calls `handle` once.
    std::function<void(const Query& form, const std::function<void()>& handle)> aroundEach;

    // The latest posts, oldest first.
    const std::deque<Query>& received() const { return m_received; }

private:
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    Answer post(const QByteArray& contentType, const QByteArray& body);
    Answer handle(const FormData& form);
    Answer get(const QString& path) const;

    std::unique_ptr<QHttpServer> m_http;
    QString m_base;
    std::map<QString, ActionHandler> m_actions;
    std::map<QString, UploadHandler> m_uploads;
    std::map<QString, FileSource> m_folders;
    std::map<QString, QByteArray> m_files;
    ReaderOfPage m_activityReadsThai;
    std::deque<Answer> m_scripted;
    std::deque<Query> m_received;
};

} // namespace quorvel::server
