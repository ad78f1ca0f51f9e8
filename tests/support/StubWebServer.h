// A real HTTP server on loopback that answers with the very bytes a test gave it, well-formed or not.
#pragma once

#include <QHash>
#include <QTcpServer>

namespace quorvel {

class StubWebServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // The path and the query.
        QByteArray head;
        QByteArray body;
    };

    StubWebServer();

    QString url(const QString& path) const;

    // A request for any other path is never answered.
    void serve(const QByteArray& path, const QByteArray& body, int status = 200, const QByteArray& headers = {});
    // Sends the bytes and hangs up.
    void serveRaw(const QByteArray& path, const QByteArray& bytes) { m_replies[path] = bytes; }

    QList<Request> requests;

private:
    void read(QTcpSocket& client);

    QHash<QByteArray, QByteArray> m_replies;
    QTcpServer m_listener;
};

} // namespace quorvel
