#include "server/WebApi.h"

#include "base/Json.h"

#include <QHttpServer>

namespace quorvel::server {
namespace {

constexpr size_t recordLength = 200;
constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int tooLarge = 413;

QHttpServerResponse response(const QByteArray& type, int status, const QByteArray& body)
{
    return {type, body, QHttpServerResponse::StatusCode(status)};
}

// The page of a web activity. What the query says is never written into the page, and the token in it is never
// logged: the page only tells of the week's event and leads back to the game, in its player's language.
struct ActivityTexts {
    const char* language;
    const char* title;
    const char* rule;
    const char* back;
};

const ActivityTexts englishActivity{"en", "Lucky week",
                                    "Play any table this week: every hand you win counts towards the rebate and the "
                                    "week's tasks.",
                                    "Back to the game"};
const ActivityTexts thaiActivity{"th", "สัปดาห์นำโชค", "เล่นโต๊ะไหนก็ได้ในสัปดาห์นี้ ทุกมือที่ชนะจะนับรวมในเงินคืนและภารกิจประจำสัปดาห์",
                                 "กลับสู่เกม"};

QByteArray activityPage(const ActivityTexts& texts)
{
    return QString("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                   "content=\"width=device-width\"><title>%2</title></head>"
                   "<body style=\"margin:0;height:100vh;display:flex;flex-direction:column;background:#2a1850;"
                   "color:#fff8ec;font:28px sans-serif;text-align:center\">"
                   "<h1 style=\"margin:48px 0 12px;color:#ffd95e\">%2</h1>"
                   "<p style=\"margin:0 40px\">%3</p>"
                   "<a href=\"test://close\" style=\"flex:1;display:flex;align-items:center;justify-content:center;"
                   "margin:40px 0 0;background:#f2c66b;color:#4a2a06;font-weight:bold;text-decoration:none\">"
                   "%4</a></body></html>")
        .arg(texts.language, QString::fromUtf8(texts.title), QString::fromUtf8(texts.rule),
             QString::fromUtf8(texts.back))
        .toUtf8();
}

} // namespace

WebApi::WebApi() : m_http(std::make_unique<QHttpServer>())
{
    m_http->route("/api.php", QHttpServerRequest::Method::Post, [this](const QHttpServerRequest& request) {
        QByteArray contentType;
        for (const auto& [name, value] : request.headers()) {
            if (name.compare("Content-Type", Qt::CaseInsensitive) == 0)
                contentType = value;
        }
        const Answer answer = post(contentType, request.body());
        return response("application/json", answer.status, answer.body);
    });
    m_http->route("/cdn/", QHttpServerRequest::Method::Get, [this](const QUrl& path) {
        const Answer answer = get(path.path());
        const QString name = path.path();
        return response(name.endsWith(".png")    ? "image/png"
                        : name.endsWith(".html") ? "text/html; charset=utf-8"
                                                 : "application/octet-stream",
                        answer.status, answer.body);
    });
    m_http->route(
        "/home/activity/activity.php", QHttpServerRequest::Method::Get, [this](const QHttpServerRequest& request) {
            const Query address = Query::parse(request.query().toString(QUrl::FullyEncoded).toUtf8());
            const bool thai = m_activityReadsThai && m_activityReadsThai(address);
            return response("text/html; charset=utf-8", 200, activityPage(thai ? thaiActivity : englishActivity));
        });
    m_base = "http://127.0.0.1:" + QString::number(m_http->listen(QHostAddress::LocalHost));
}

WebApi::~WebApi() = default;

QString WebApi::publish(const QString& name, const QByteArray& bytes)
{
    m_files[name] = bytes;
    return cdn() + name;
}

WebApi::Answer WebApi::post(const QByteArray& contentType, const QByteArray& body)
{
    if (body.size() > largestPost)
        return {tooLarge};
    if (!contentType.trimmed().toLower().startsWith("multipart/"))
        return handle({Query::parse(body), std::nullopt});
    if (const auto form = parseMultipart(contentType, body))
        return handle(*form);
    return {badRequest};
}

WebApi::Answer WebApi::handle(const FormData& form)
{
    m_received.push_back(form.fields);
    if (m_received.size() > recordLength)
        m_received.pop_front();

    if (!m_scripted.empty()) {
        const Answer answer = m_scripted.front();
        m_scripted.pop_front();
        return answer;
    }
    const QString action = form.fields.action();
    QJsonObject reply{{"code", 400}, {"msg", "Unknown action"}};
    const auto handle = [&] {
        if (const auto upload = m_uploads.find(action); upload != m_uploads.end())
            reply = upload->second(form.fields, form.file);
        else if (const auto handler = m_actions.find(action); handler != m_actions.end())
            reply = handler->second(form.fields);
    };
    if (aroundEach)
        aroundEach(form.fields, handle);
    else
        handle();
    return {.body = Json(reply).encode()};
}

WebApi::Answer WebApi::get(const QString& path) const
{
    if (const auto file = m_files.find(path); file != m_files.end())
        return {.body = file->second};
    const qsizetype nameStart = path.indexOf('/') + 1;
    if (const auto folder = m_folders.find(path.first(nameStart)); folder != m_folders.end()) {
        if (const auto bytes = folder->second(path.sliced(nameStart)))
            return {.body = *bytes};
    }
    return {notFound};
}

} // namespace quorvel::server
