// The client of the web API: form requests that answer in JSON.
#pragma once

#include "base/Json.h"
#include "platform/Http.h"

namespace quorvel {

class Logger;
class PublicUtils;
struct Config;

// A failed transport has a code and a message; a status other than 200 is the code, with no message.
struct HttpFailure {
    int code = 0;
    std::optional<QString> message;
};

// Every request answers its id. Either callback may be empty, and neither runs once the owner or the service has gone.
// Values are given as they are meant: they are encoded here.
class HttpService {
public:
    // Gets nothing when the reply is not JSON.
    using OnResult = std::function<void(const std::optional<Json>&)>;
    using OnText = std::function<void(const QByteArray&)>;
    using OnError = std::function<void(const HttpFailure&)>;

    HttpService(Http& http, const Config& config, const PublicUtils& publicUtils, Logger& log, QByteArray requestKey);
    ~HttpService();
    Q_DISABLE_COPY_MOVE(HttpService)

    // A POST carries the fixed client fields before the parameters. A GET carries no values at all.
    int POST_URL(Owner owner, const QString& url, const Form& params, OnResult onResult, OnError onError = {});
    int GET_URL(Owner owner, const QString& url, const Form& params, OnResult onResult, OnError onError = {});
    // To the default address, with the default parameters under the caller's.
    int POST(Owner owner, const Form& params, OnResult onResult, OnError onError = {});
    int GET(Owner owner, const Form& params, OnResult onResult, OnError onError = {});

    // The same four with the parameters alone, never encoded, and the body as it came.
    int POST_URLNoPass(Owner owner, const QString& url, const Form& params, OnText onText, OnError onError = {});
    int GET_URLNoPass(Owner owner, const QString& url, const Form& params, OnText onText, OnError onError = {});
    int POSTNoPass(Owner owner, const Form& params, OnText onText, OnError onError = {});
    int GETNoPass(Owner owner, const Form& params, OnText onText, OnError onError = {});

    // Neither callback follows. An id that is not pending is ignored.
    void CANCEL(int id);

    const QString& getDefaultURL() const { return m_defaultURL; }
    void setDefaultURL(QString url) { m_defaultURL = std::move(url); }
    void setDefaultParameter(const QString& key, const QString& value);
    void clearDefaultParameters() { m_defaultParams.clear(); }
    // The parameters with the defaults written over them.
    Form cloneDefaultParams(Form params = {}) const;

private:
    // No address means the default one, with the default parameters.
    struct Request {
        Owner owner;
        HttpMethod method;
        std::optional<QString> url;
        Form params;
        OnError onError;
    };

    int askJson(Request request, OnResult onResult);
    int askText(Request request, OnText onText);
    int send(const Request& request, Form values, OnText onBody);
    void applyDefaults(Request& request) const;
    Form clientFields() const;

    Http& m_http;
    const Config& m_config;
    const PublicUtils& m_publicUtils;
    Logger& m_log;
    QByteArray m_requestKey;
    QString m_defaultURL;
    Form m_defaultParams;
    int m_requestId = 1;
    std::map<int, Http::Id> m_requests;
};

} // namespace quorvel
