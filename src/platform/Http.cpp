/*
 * Runs each HTTP exchange as one Transfer, kept in a map under its id until it is answered, fails
 * or is cancelled. start checks the address, opens the target file if there is one and sends the
 * request; the reply's signals then lead to receive for bytes and to complete for the end. Replies
 * and failures alike pass through finish, which erases the transfer before it calls back. Since a
 * callback may cancel its own transfer, a pointer to one is not to be used after a callback or a
 * failure; wanted looks the id up afresh.
 */
#include "platform/Http.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace quorvel {
namespace {

constexpr Millis replyDeadline = 60s;
constexpr Millis fileDeadline = 10min;

// Of host names only localhost counts as this machine: any other name makes a null QHostAddress,
// which is no loopback. Plain http to another host passes only when secureOnly is false, and other
// schemes never pass.
bool isAllowed(const QUrl& url, bool secureOnly)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool local = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && (local || !secureOnly));
}

// A port left out stands for the scheme's own, so an https address with port 443 and the same one
// without a port are one origin.
bool isSameOrigin(const QUrl& one, const QUrl& other)
{
    return one.scheme() == other.scheme() && one.host().compare(other.host(), Qt::CaseInsensitive) == 0 &&
           one.port(one.scheme() == "https" ? 443 : 80) == other.port(other.scheme() == "https" ? 443 : 80);
}

bool isSecureOnly(const HttpRequest& request)
{
    return request.secureOnly || request.method == HttpMethod::Post;
}

QUrl addressOf(const HttpRequest& request)
{
    QUrl url(request.url);
    // The query already there is taken fully encoded, to match the encoded form: a query of a=1
    // and a form of b=2 give a=1&b=2.
    if (request.method == HttpMethod::Get && !request.form.empty())
        url.setQuery((url.hasQuery() ? url.query(QUrl::FullyEncoded) + u'&' : QString()) + encodeForm(request.form));
    return url;
}

// Percent-encoding keeps a quote or a line break in the name from ending the header early.
QByteArray dispositionOf(const QString& field)
{
    return "form-data; name=\"" + QUrl::toPercentEncoding(field) + '"';
}

// Null when the file cannot be read. The file is held in memory whole.
std::unique_ptr<QHttpMultiPart> multipartOf(const HttpUpload& upload, const Form& form)
{
    // No path: the field goes as a file part without a file.
    const auto content = upload.path.isEmpty() ? std::optional(QByteArray()) : files::read(upload.path);
    if (!content)
        return nullptr;
    auto parts = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart file;
    const QByteArray name = QUrl::toPercentEncoding(QFileInfo(upload.path).fileName());
    file.setRawHeader("Content-Disposition", dispositionOf(upload.field) + "; filename=\"" + name + '"');
    file.setRawHeader("Content-Type", upload.contentType.toLatin1());
    file.setBody(*content);
    parts->append(file);
    for (const auto& [field, value] : form) {
        QHttpPart text;
        text.setRawHeader("Content-Disposition", dispositionOf(field));
        text.setBody(value.toUtf8());
        parts->append(text);
    }
    return parts;
}

// 0 when no status came, as after a failed connection.
int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Qt also reports a status of 400 and above as an error, numbered from its content errors upwards.
bool transportFailed(const QNetworkReply& reply)
{
    // A 404 with its content error is an answer, but a connection closed in the middle of a 404
    // page has a lower error number and still counts as a failure.
    const bool errorIsTheStatus = statusOf(reply) >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
    return reply.error() != QNetworkReply::NoError && !errorIsTheStatus;
}

} // namespace

// An & or = within a name or value is escaped, so the bare ones only separate. An empty form gives
// no bytes.
QByteArray encodeForm(const Form& form)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

struct Http::Transfer : Lifetime {
    ~Transfer()
    {
        if (!reply)
            return;
        // Disconnected first, because abort emits finished at once and would lead back into
        // complete for a transfer that is being destroyed.
        reply->disconnect(&connections);
        reply->abort();
        // Not deleted on the spot, since this may run inside one of the reply's own signals.
        reply->deleteLater();
    }

    Owner caller;
    HttpRequest request;
    OnReply onReply;
    OnProgress onProgress;
    QPointer<QNetworkReply> reply;
    // Receives the reply's signals and is the context of failSoon's queued call, so that both end
    // with the transfer.
    QObject connections;
    // Set only for a download to a file. Destroyed without a commit, it discards what was written.
    std::optional<QSaveFile> file;
    QByteArray body;
    qint64 received = 0;
    Timer timeOut;
    Timer deadline;
};

Http::Http(Clock& clock) : m_clock(clock) {}

// The transfers are declared after the network manager, so they are destroyed before it and can
// still abort their replies.
Http::~Http() = default;

Http::Id Http::send(Owner owner, HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    const Id id = ++m_lastId;
    Transfer& transfer = *(m_transfers[id] = std::make_unique<Transfer>());
    transfer.caller = std::move(owner);
    transfer.request = std::move(request);
    transfer.onReply = std::move(onReply);
    transfer.onProgress = std::move(onProgress);
    start(id, transfer);
    return id;
}

void Http::cancel(Id id)
{
    m_transfers.erase(id);
}

int Http::inFlight() const
{
    // A transfer whose owner has ended stays in the map until wanted next meets it, so it must be
    // left out here.
    return std::ranges::count_if(m_transfers, [](const auto& entry) { return entry.second->caller.alive(); });
}

void Http::start(Id id, Transfer& transfer)
{
    const HttpRequest& request = transfer.request;
    QNetworkRequest head(addressOf(request));
    if (!isAllowed(head.url(), isSecureOnly(request)))
        return failSoon(id, transfer, HttpError::BadAddress, "The address is not allowed");
    if (!request.saveTo.isEmpty()) {
        files::mkdir(QFileInfo(request.saveTo).path());
        // The file would be written where a link in its place points; a link there is removed instead.
        if (QFileInfo(request.saveTo).isSymLink())
            files::remove(request.saveTo);
        if (!transfer.file.emplace(request.saveTo).open(QIODevice::WriteOnly))
            return failSoon(id, transfer, HttpError::File, transfer.file->errorString());
    }
    // Qt itself refuses a step from https down to http; the redirected handler below adds the
    // rules on hosts and origins.
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    head.setMaximumRedirectsAllowed(5);

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    if (request.method == HttpMethod::Get) {
        transfer.reply = m_network->get(head);
    } else if (request.body) {
        // A raw body wins over both the upload and the form, which are then not sent.
        head.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        transfer.reply = m_network->post(head, *request.body);
    } else if (!request.upload) {
        head.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        transfer.reply = m_network->post(head, encodeForm(request.form));
    } else if (auto parts = multipartOf(*request.upload, request.form)) {
        transfer.reply = m_network->post(head, parts.get());
        // The parts must live as long as the upload reads from them, so the reply takes them over
        // and deletes them with itself.
        parts.release()->setParent(transfer.reply);
    } else {
        return failSoon(id, transfer, HttpError::File, "The file to upload cannot be read");
    }

    const auto on = [&](auto signal, auto slot) {
        QObject::connect(transfer.reply, signal, &transfer.connections, slot);
    };
    on(&QNetworkReply::readyRead, [this, id] { receive(id); });
    on(&QNetworkReply::finished, [this, id] { complete(id); });
    on(&QNetworkReply::uploadProgress, [this, id, &transfer] { restartTimeOut(id, transfer); });
    // Each new address is compared with the first one, kept in origin, not with the one before it.
    // The captured transfer stays valid because the connections end with it.
    on(&QNetworkReply::redirected, [this, id, &transfer, origin = head.url()](const QUrl& url) {
        const HttpRequest& asked = transfer.request;
        if (!isAllowed(url, isSecureOnly(asked)) || (asked.method == HttpMethod::Post && !isSameOrigin(url, origin)))
            fail(id, HttpError::BadAddress, "The address redirected to is not allowed");
    });
    restartTimeOut(id, transfer);
    // Set once, unlike the time-out, which progress restarts. Only a download to a file gets the
    // longer default.
    const Millis deadline = request.deadline.value_or(request.saveTo.isEmpty() ? replyDeadline : fileDeadline);
    transfer.deadline = m_clock.after(
        transfer, deadline, [this, id] { fail(id, HttpError::TimedOut, "The server did not finish in time"); });
}

void Http::receive(Id id)
{
    Transfer* transfer = wanted(id);
    if (!transfer || transfer->reply->bytesAvailable() == 0)
        return;
    const QByteArray bytes = transfer->reply->readAll();
    const qint64 total = transfer->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    transfer->received += bytes.size();
    // The announced length counts too: with a limit of 8 MiB, a reply announcing 9 fails at its
    // first bytes. Without a length, total is 0 and the bytes received decide. Exactly the limit
    // passes.
    if (std::max(transfer->received, total) > transfer->request.maxBytes)
        return fail(id, HttpError::TooLarge, "The reply is too large");
    if (!transfer->file)
        transfer->body += bytes;
    else if (transfer->file->write(bytes) != bytes.size())
        return fail(id, HttpError::File, transfer->file->errorString());
    restartTimeOut(id, *transfer);
    // A copy, since the callback may cancel the transfer that holds it.
    if (const OnProgress onProgress = transfer->onProgress)
        onProgress(transfer->received, total);
}

void Http::complete(Id id)
{
    // Takes any bytes still unread. This may end the transfer, by a failure or through onProgress,
    // so it is looked up only afterwards.
    receive(id);
    Transfer* transfer = wanted(id);
    if (!transfer)
        return;
    if (transportFailed(*transfer->reply))
        return fail(id, HttpError::Network, transfer->reply->errorString());
    HttpReply reply{.status = statusOf(*transfer->reply), .body = transfer->body};
    for (const auto& [name, value] : transfer->reply->rawHeaderPairs())
        reply.headers += name + ": " + value + '\n';
    // Only a 200 replaces the target. A 404 page is dropped with the unfinished file, and the
    // caller sees status 404, no error and an empty body.
    if (transfer->file && reply.ok() && !transfer->file->commit())
        return fail(id, HttpError::File, transfer->file->errorString());
    finish(id, reply);
}

void Http::fail(Id id, HttpError error, const QString& message)
{
    finish(id, {.error = error, .errorMessage = message});
}

// The queued call is dropped if the transfer is cancelled first.
void Http::failSoon(Id id, Transfer& transfer, HttpError error, const QString& message)
{
    // Through the event loop, as every other outcome comes.
    QMetaObject::invokeMethod(
        &transfer.connections, [this, id, error, message] { fail(id, error, message); }, Qt::QueuedConnection);
}

void Http::finish(Id id, const HttpReply& reply)
{
    Transfer* transfer = wanted(id);
    if (!transfer)
        return;
    // Moved out because erasing destroys the transfer. Erasing before the call means that a second
    // outcome finds nothing, so the reply comes once.
    const OnReply onReply = std::move(transfer->onReply);
    m_transfers.erase(id);
    if (onReply)
        onReply(reply);
}

void Http::restartTimeOut(Id id, Transfer& transfer)
{
    transfer.timeOut.cancel();
    transfer.timeOut = m_clock.after(transfer, transfer.request.timeOut, [this, id] {
        fail(id, HttpError::TimedOut, "The server did not answer in time");
    });
}

// Also erases the transfer when its owner has ended, so a pointer or reference obtained earlier
// may be dead after this call.
Http::Transfer* Http::wanted(Id id)
{
    const auto found = m_transfers.find(id);
    if (found != m_transfers.end() && found->second->caller.alive())
        return found->second.get();
    cancel(id);
    return nullptr;
}

} // namespace quorvel
