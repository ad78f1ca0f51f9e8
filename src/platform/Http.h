// The HTTP client: forms, file uploads and downloads, over verified TLS, with time-outs on the Clock.
#pragma once

#include "base/Clock.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QNetworkAccessManager;

namespace quorvel {

// Names and values, sent in this order. A name may repeat.
using Form = std::vector<std::pair<QString, QString>>;

enum class HttpMethod { Get, Post };

struct HttpUpload {
    QString field;
    // Empty for a file field that goes without a file.
    QString path;
    QString contentType;
};

struct HttpRequest {
    // Only http and https are fetched, redirects included. A POST goes over plain HTTP only to this machine, and is
    // never redirected to another origin: its form may hold the only credential of a guest.
    QString url;
    HttpMethod method = HttpMethod::Get;
    Form form;                        // The body of a POST; added to the query of a GET.
    std::optional<HttpUpload> upload; // Makes a POST multipart: this file, then the form.
    QString saveTo;                   // The body goes to this file, which appears only when it is whole and good.
    bool secureOnly = false;          // Plain HTTP is refused, except to this machine.
    qint64 maxBytes = 8 << 20;
    Millis timeOut = 30s; // Counted from the last sign of progress.
    // For the whole exchange, however steadily the bytes trickle: by default a minute, or ten for a file.
    std::optional<Millis> deadline;
    std::optional<QByteArray> body; // Posted as it stands, in place of the form.
};

enum class HttpError { None, Network, BadAddress, TimedOut, TooLarge, File };

struct HttpReply {
    HttpError error = HttpError::None; // None whenever the server answered, whatever its status.
    QString errorMessage;
    int status = 0;
    QByteArray headers;
    QByteArray body;

    bool ok() const { return error == HttpError::None && status == 200; }
};

class Http {
public:
    using Id = qint64;
    using OnReply = std::function<void(const HttpReply&)>;
    // The total is 0 while it is unknown.
    using OnProgress = std::function<void(qint64 received, qint64 total)>;

    explicit Http(Clock& clock);
    ~Http();

    // The reply comes once, and never before this returns. A request whose owner has ended is dropped.
    Id send(Owner owner, HttpRequest request, OnReply onReply, OnProgress onProgress = {});
    // No callback follows. An id that is not pending is ignored.
    void cancel(Id id);

    // Requests that somebody still waits for.
    int inFlight() const;

private:
    struct Transfer;

    void start(Id id, Transfer& transfer);
    void receive(Id id);
    void complete(Id id);
    void fail(Id id, HttpError error, const QString& message);
    void failSoon(Id id, Transfer& transfer, HttpError error, const QString& message);
    void finish(Id id, const HttpReply& reply);
    void restartTimeOut(Id id, Transfer& transfer);
    Transfer* wanted(Id id);

    Clock& m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;
    Id m_lastId = 0;
};

// "a=1&b=x%20y"
QByteArray encodeForm(const Form& form);

} // namespace quorvel
