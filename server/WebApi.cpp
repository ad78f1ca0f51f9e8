/*
 * Runs an HTTP server on the local host for form posts, files and one activity page. A post goes
 * through post(), which checks and parses it, to handle(), which records it and then takes a
 * scripted answer or calls the handler registered for its action. Files are looked up among the
 * published bytes first and then in the folder sources. Handlers, folders and files are looked up
 * at each request, so they can be registered after construction.
 */
#include "server/WebApi.h"

#include "base/Json.h"

#include <QDate>
#include <QHttpServer>

#include <array>

namespace quorvel::server {
namespace {

// The number of posts that received() keeps before the oldest is dropped.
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
    const char* periodLabel;
    const char* rulesLabel;
    std::array<const char*, 4> rules;
    const char* back;
    // Years are written as the player's calendar counts them.
    int yearOffset;
};

const ActivityTexts englishActivity{"en",
                                    "Lucky week",
                                    "Runs",
                                    "How it works",
                                    {"Play any table this week: three-card, hold'em or Hundreds.",
                                     "Every hand you win counts towards the rebate and the week's tasks.",
                                     "The more hands you win, the higher your rebate step.",
                                     "Rewards are paid into your chips when you claim them in the game."},
                                    "Back to the game",
                                    0};
const ActivityTexts thaiActivity{"th",
                                 "สัปดาห์นำโชค",
                                 "ระยะเวลา",
                                 "กติกา",
                                 {"เล่นโต๊ะไหนก็ได้ในสัปดาห์นี้ ทั้งไพ่สามใบ โฮลเอ็ม และร้อยคน",
                                  "ทุกมือที่ชนะจะนับรวมในเงินคืนและภารกิจประจำสัปดาห์", "ยิ่งชนะมาก ขั้นเงินคืนของคุณก็ยิ่งสูง",
                                  "รางวัลจะเข้าชิปของคุณเมื่อกดรับในเกม"},
                                 "กลับสู่เกม",
                                 543};

// The week of the event, Monday to Sunday, with the year of the player's calendar.
QString activityPeriod(const ActivityTexts& texts, QDate today)
{
    // Wednesday 1 January 2025 has day of week 3, so two days are taken off: the period is
    // 30/12/2024 – 05/01/2025, or 30/12/2567 – 05/01/2568 with the Thai offset of 543.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const auto day = [&](QDate date) {
        return QString("%1/%2/%3")
            .arg(date.day(), 2, 10, QChar('0'))
            .arg(date.month(), 2, 10, QChar('0'))
            .arg(date.year() + texts.yearOffset);
    };
    return day(monday) + " – " + day(monday.addDays(6));
}

// A four-leaf clover on a gold coin, drawn in the page so that it needs nothing fetched.
constexpr const char* activityPicture =
    "<svg viewBox=\"0 0 120 120\" width=\"150\" height=\"150\" aria-hidden=\"true\">"
    "<circle cx=\"60\" cy=\"60\" r=\"56\" fill=\"#f2c66b\" stroke=\"#b07a1c\" stroke-width=\"6\"/>"
    "<g fill=\"#2f9e55\"><circle cx=\"46\" cy=\"46\" r=\"16\"/><circle cx=\"74\" cy=\"46\" r=\"16\"/>"
    "<circle cx=\"46\" cy=\"74\" r=\"16\"/><circle cx=\"74\" cy=\"74\" r=\"16\"/></g>"
    "<path d=\"M60 62 Q66 88 80 100\" stroke=\"#2f9e55\" stroke-width=\"6\" fill=\"none\"/></svg>";

QByteArray activityPage(const ActivityTexts& texts)
{
    QString rules;
    for (const char* rule : texts.rules)
        rules += "<li>" + QString::fromUtf8(rule) + "</li>";
    // All texts go into a single arg() call, which fills the markers in one pass, so a percent
    // sign inside an inserted text is not taken for a marker. %2 is used twice, as title and as
    // heading. A literal percent sign in this template must not be followed by a digit.
    return QString("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                   "content=\"width=device-width\"><title>%2</title></head>"
                   "<body style=\"margin:0;min-height:100vh;box-sizing:border-box;padding:28px 48px 180px;"
                   "background:#2a1850;color:#fff8ec;font:24px sans-serif;line-height:1.5\">"
                   "<header style=\"display:flex;align-items:center;gap:32px\">%3"
                   "<div><h1 style=\"margin:0;color:#ffd95e;font-size:44px\">%2</h1>"
                   "<p style=\"margin:4px 0 0;color:#d8c8f0\">%4: <b style=\"color:#fff8ec\">%5</b></p></div>"
                   "</header>"
                   "<section style=\"margin:24px 0;padding:16px 28px;background:#3b2470;border:2px solid #7a5cc0;"
                   "border-radius:18px\"><h2 style=\"margin:0 0 8px;color:#ffd95e;font-size:28px\">%6</h2>"
                   "<ol style=\"margin:0;padding-left:28px\">%7</ol></section>"
                   "<a href=\"test://close\" style=\"position:fixed;left:50%;bottom:64px;transform:translateX(-50%);"
                   "padding:20px 56px;border-radius:40px;background:#f2c66b;color:#4a2a06;font-weight:bold;"
                   "text-decoration:none;white-space:nowrap\">%8</a></body></html>")
        .arg(texts.language, QString::fromUtf8(texts.title), activityPicture, QString::fromUtf8(texts.periodLabel),
             activityPeriod(texts, QDate::currentDate()), QString::fromUtf8(texts.rulesLabel), rules,
             QString::fromUtf8(texts.back))
        .toUtf8();
}

} // namespace

// The routes are set before listening starts. No port is given, so the system picks a free one,
// and the base address can be built only from what listen() returns.
WebApi::WebApi() : m_http(std::make_unique<QHttpServer>())
{
    m_http->route("/api.php", QHttpServerRequest::Method::Post, [this](const QHttpServerRequest& request) {
        QByteArray contentType;
        // Header names are compared without regard to case, as HTTP requires; if the header is
        // repeated, the last one counts.
        for (const auto& [name, value] : request.headers()) {
            if (name.compare("Content-Type", Qt::CaseInsensitive) == 0)
                contentType = value;
        }
        const Answer answer = post(contentType, request.body());
        return response("application/json", answer.status, answer.body);
    });
    // The QUrl argument takes the rest of the path after "/cdn/", slashes included, so get() sees
    // names such as "face/7.png".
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
            // The query is passed on still percent-encoded, so an escaped "&" inside a value does
            // not split it before parsing.
            const Query address = Query::parse(request.query().toString(QUrl::FullyEncoded).toUtf8());
            // An unset function and an empty result both lead on to the built-in page.
            if (const QByteArray instead = activityPageInstead ? activityPageInstead(address) : QByteArray();
                !instead.isEmpty())
                return response("text/html; charset=utf-8", 200, instead);
            // Without a registered reader the page is in English.
            const bool thai = m_activityReadsThai && m_activityReadsThai(address);
            return response("text/html; charset=utf-8", 200, activityPage(thai ? thaiActivity : englishActivity));
        });
    m_base = "http://127.0.0.1:" + QString::number(m_http->listen(QHostAddress::LocalHost));
}

// Defined here because the header only declares QHttpServer, and unique_ptr needs the complete
// type to delete it.
WebApi::~WebApi() = default;

// Publishing under a name already in use replaces its bytes, and the address stays the same.
QString WebApi::publish(const QString& name, const QByteArray& bytes)
{
    m_files[name] = bytes;
    return cdn() + name;
}

// The size is checked before any parsing; a body of exactly 4,194,304 bytes still passes. Whatever
// is not multipart is read as a plain form without a file, and a multipart body that cannot be
// parsed gets 400.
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
    // Recorded before an answer is chosen, so posts with a scripted answer are kept too, while
    // those that post() turns away are not.
    m_received.push_back(form.fields);
    if (m_received.size() > recordLength)
        m_received.pop_front();

    if (!m_scripted.empty()) {
        // Copied before the pop, which destroys the queue's element. A scripted answer serves one
        // post and bypasses both the handlers and aroundEach.
        const Answer answer = m_scripted.front();
        m_scripted.pop_front();
        return answer;
    }
    const QString action = form.fields.action();
    // Stays as the reply when no handler matches. The 400 is then only in the JSON body; the HTTP
    // status remains 200.
    QJsonObject reply{{"code", 400}, {"msg", "Unknown action"}};
    // Upload handlers are searched first, so an action registered in both maps goes to the upload
    // handler even when the post has no file. The result is written to the outer reply, so
    // aroundEach has to call this before it returns.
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
    // "face/7.png" gives nameStart 5, so the folder is "face/" and the name "7.png". Only the
    // first slash splits, and without one nameStart is 0 and the whole path is the name.
    const qsizetype nameStart = path.indexOf('/') + 1;
    if (const auto folder = m_folders.find(path.first(nameStart)); folder != m_folders.end()) {
        // A source that returns no value leads to the 404 below.
        if (const auto bytes = folder->second(path.sliced(nameStart)))
            return {.body = *bytes};
    }
    return {notFound};
}

} // namespace quorvel::server
