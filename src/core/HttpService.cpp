/*
 * Sends form requests and hands the reply to the caller's handler as parsed JSON or, in the
 * `NoPass` variants, as the raw body. The public calls pack their arguments into a `Request`,
 * which `askJson` or `askText` completes with the defaults and passes to `send`. There it gets its
 * number, and its transfer stays in `m_requests` until it completes or is cancelled. A completion
 * calls the body handler for a good reply and the error handler for any other.
 */
#include "core/HttpService.h"

#include "base/Xxtea.h"
#include "core/Logger.h"
#include "core/PublicUtils.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace quorvel {
namespace {

constexpr qsizetype longestLoggedBody = 10000;

// Pairs of `above` win. A key that is already there keeps its place and takes the new value, and a
// new key goes to the end: a=1, b=2 under b=3, c=4 gives a=1, b=3, c=4.
Form overlaid(Form form, const Form& above)
{
    for (const auto& pair : above) {
        if (const auto same = std::ranges::find(form, pair.first, &Form::value_type::first); same != form.end())
            *same = pair;
        else
            form.push_back(pair);
    }
    return form;
}

Json tableOf(const Form& form)
{
    // A key that occurs twice in the form keeps only its last value here.
    QJsonObject table;
    for (const auto& [key, value] : form)
        table.insert(key, value);
    return Json(table);
}

const char* nameOf(HttpMethod method)
{
    return method == HttpMethod::Post ? "POST" : "GET";
}

// What follows keeps secrets out of the log: a query, a cookie or a JSON body may each hold a token.

QString loggedUrl(const QString& url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

QString loggedQuery(const Form& form)
{
    QString query = "?";
    for (const auto& pair : form) {
        // Each pair becomes a table of its own, because `withoutSecrets` takes a table and needs
        // the key beside the value.
        if (pair.first != "netType")
            query += pair.first + u'=' + withoutSecrets(tableOf({pair}))[pair.first].text() + u'&';
    }
    return query;
}

QString loggedHeaders(const QByteArray& headers)
{
    // Multiline lets the pattern match at the start of every header line, and header names may
    // come in either case. The line break is removed along with the cookie.
    static const QRegularExpression cookie("^set-cookie:.*\n", QRegularExpression::CaseInsensitiveOption |
                                                                   QRegularExpression::MultilineOption);
    return QString::fromLatin1(headers).remove(cookie);
}

Json loggedBody(const QByteArray& body)
{
    // JSON is kept whole whatever its length; only a body that does not parse is cut to the limit.
    return Json::parse(body).value_or(Json(QString::fromUtf8(body.left(longestLoggedBody))));
}

QString loggedAction(const Json& params)
{
    // A "method" parameter comes first. Otherwise mod=user with act=info gives "[user_info]", and
    // one of the two alone gives nothing.
    if (params["method"].isSet())
        return fill("[%s]", params["method"].text());
    return params["mod"].isSet() && params["act"].isSet() ? fill("[%s_%s]", params["mod"].text(), params["act"].text())
                                                          : QString();
}

} // namespace

HttpService::HttpService(Http& http, const Config& config, const PublicUtils& publicUtils, Logger& log,
                         QByteArray requestKey)
    : m_http(http), m_config(config), m_publicUtils(publicUtils), m_log(log), m_requestKey(std::move(requestKey))
{}

HttpService::~HttpService()
{
    // The completions hold `this`, so transfers still running must be cancelled before the service
    // goes.
    for (const auto& [id, transfer] : m_requests)
        m_http.cancel(transfer);
}

int HttpService::POST_URL(Owner owner, const QString& url, const Form& params, OnResult onResult, OnError onError)
{
    return askJson({owner, HttpMethod::Post, url, params, std::move(onError)}, std::move(onResult));
}

int HttpService::GET_URL(Owner owner, const QString& url, const Form& params, OnResult onResult, OnError onError)
{
    return askJson({owner, HttpMethod::Get, url, params, std::move(onError)}, std::move(onResult));
}

int HttpService::POST(Owner owner, const Form& params, OnResult onResult, OnError onError)
{
    // The absent URL is what asks for the default URL and the default parameters; a request with
    // its own URL gets neither.
    return askJson({owner, HttpMethod::Post, std::nullopt, params, std::move(onError)}, std::move(onResult));
}

int HttpService::GET(Owner owner, const Form& params, OnResult onResult, OnError onError)
{
    return askJson({owner, HttpMethod::Get, std::nullopt, params, std::move(onError)}, std::move(onResult));
}

int HttpService::POST_URLNoPass(Owner owner, const QString& url, const Form& params, OnText onText, OnError onError)
{
    return askText({owner, HttpMethod::Post, url, params, std::move(onError)}, std::move(onText));
}

int HttpService::GET_URLNoPass(Owner owner, const QString& url, const Form& params, OnText onText, OnError onError)
{
    return askText({owner, HttpMethod::Get, url, params, std::move(onError)}, std::move(onText));
}

int HttpService::POSTNoPass(Owner owner, const Form& params, OnText onText, OnError onError)
{
    return askText({owner, HttpMethod::Post, std::nullopt, params, std::move(onError)}, std::move(onText));
}

int HttpService::GETNoPass(Owner owner, const Form& params, OnText onText, OnError onError)
{
    return askText({owner, HttpMethod::Get, std::nullopt, params, std::move(onError)}, std::move(onText));
}

void HttpService::CANCEL(int id)
{
    // Taking the entry out also covers an unknown or finished id: nothing is extracted and nothing
    // happens.
    if (const auto request = m_requests.extract(id))
        m_http.cancel(request.mapped());
}

void HttpService::setDefaultParameter(const QString& key, const QString& value)
{
    m_defaultParams = overlaid(m_defaultParams, {{key, value}});
}

Form HttpService::cloneDefaultParams(Form params) const
{
    // Here the defaults win over the given values, the reverse of what `applyDefaults` does for a
    // request.
    return overlaid(std::move(params), m_defaultParams);
}

int HttpService::askJson(Request request, OnResult onResult)
{
    // Logged before the defaults are applied, so the URL may still be absent and the parameters
    // are the caller's own. The number is the one that `send` will assign.
    m_log.dfm("[%d] Method=%s URL=%s defaultParam=%s params=%s", m_requestId, nameOf(request.method),
              loggedUrl(request.url.value_or(m_defaultURL)), !request.url, tableOf(request.params));
    applyDefaults(request);

    const bool encoded = m_config.encodedRequests;
    Form values;
    if (encoded) {
        // In this mode the form is a single field: the parameters as JSON, enciphered and then put
        // in Base64. The client fields are not part of it.
        values = {{"api", xxteaEncrypt(tableOf(request.params).encode(), m_requestKey).toBase64()}};
    } else {
        values = clientFields();
        // Appended and not overlaid, so a parameter named like a client field stands beside it
        // instead of replacing it.
        values.insert(values.end(), request.params.begin(), request.params.end());
        m_log.d(loggedUrl(*request.url) + loggedQuery(values));
        if (request.method == HttpMethod::Get)
            values.clear();
    }
    // The mode is captured with the request, so the reply is decoded the way its request was
    // encoded even if the config changes in between.
    return send(request, std::move(values), [this, encoded, onResult = std::move(onResult)](const QByteArray& body) {
        // A reply that cannot be deciphered goes to the parser as empty bytes, so the handler is
        // still called.
        const auto text = encoded ? xxteaDecrypt(QByteArray::fromBase64(body), m_requestKey) : body;
        if (onResult)
            onResult(Json::parse(text.value_or(QByteArray())));
    });
}

// The form goes out without encryption or client fields, and the body comes back unparsed.
int HttpService::askText(Request request, OnText onText)
{
    applyDefaults(request);
    const Json params = tableOf(request.params);
    m_log.dfm("[%s][%s][%s]%s %s", m_requestId, nameOf(request.method), loggedUrl(*request.url), loggedAction(params),
              params);
    // The id is copied while the counter still holds it; `send` takes the same number and then
    // moves the counter on.
    return send(request, request.params, [this, id = m_requestId, onText = std::move(onText)](const QByteArray& body) {
        // A longer body is left out of the log altogether, but the handler still receives all of
        // it.
        if (body.size() <= longestLoggedBody)
            m_log.dfm("[%d] response=%s", id, loggedBody(body));
        if (onText)
            onText(body);
    });
}

int HttpService::send(const Request& request, Form values, OnText onBody)
{
    const int id = m_requestId++;
    const auto complete = [this, id, onBody = std::move(onBody), onError = request.onError](const HttpReply& reply) {
        // The entry goes before any handler runs, so a handler that cancels this id finds nothing,
        // and one that sends a new request meets a map already up to date.
        m_requests.erase(id);
        if (reply.ok())
            return onBody(reply.body);
        // The code is the HTTP status when the server answered. When the transfer itself failed,
        // it is the number of the `HttpError`, with a message.
        HttpFailure failure{reply.status};
        if (reply.error != HttpError::None) {
            failure = {static_cast<int>(reply.error), reply.errorMessage};
            m_log.dfm("[%d] errCode=%s errmsg=%s", id, failure.code, reply.errorMessage);
        } else {
            m_log.dfm("[%d] code=%s", id, reply.status);
            m_log.d(loggedHeaders(reply.headers), reply.body.size(), loggedBody(reply.body));
        }
        if (onError)
            onError(failure);
    };
    // The transfer is recorded only once the call returns, so `complete` has to run later and not
    // from inside it. The URL must be set by now, which `applyDefaults` sees to.
    m_requests[id] = m_http.send(request.owner,
                                 {.url = *request.url, .method = request.method, .form = std::move(values)}, complete);
    return id;
}

void HttpService::applyDefaults(Request& request) const
{
    if (request.url)
        return;
    request.url = m_defaultURL;
    // The request's own values win: a default a=1 and a parameter a=2 send a=2.
    request.params = overlaid(m_defaultParams, request.params);
}

Form HttpService::clientFields() const
{
    // A network type that cannot be told is reported as `NotReachable`, so the field is present
    // either way.
    const auto netType = m_publicUtils.getNetType();
    return {{"pid", asText(m_publicUtils.getDevicePlatom())},
            {"appid", asText(m_publicUtils.getAppID())},
            {"mcid", asText(m_config.CHANNEL_ID)},
            {"scid", asText(m_config.MY_DISTRICT_CODE)},
            {"ver", m_config.CLIENT_VERSION},
            {"netType", asText(static_cast<int>(netType.value_or(NetType::NotReachable)))},
            {"language", asText(m_publicUtils.getLanguageID())},
            {"lanPackVersion", asText(m_config.LAN_PACK_VERSION)}};
}

} // namespace quorvel
