/*
 * Answers HTTP requests on a loopback port from a table of prepared bytes keyed by path. Each
 * readyRead only peeks at what has arrived and leaves it in the socket until head and body are
 * complete; then the request is recorded and, if its path is known, the reply is written and the
 * connection closed.
 */
#include "support/StubWebServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace quorvel {

StubWebServer::StubWebServer()
{
    // No port is given, so the system picks a free one and url() has to ask the listener for it.
    m_listener.listen(QHostAddress::LocalHost);
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_listener.nextPendingConnection())
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { read(*client); });
    });
}

QString StubWebServer::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_listener.serverPort()) + path;
}

void StubWebServer::serve(const QByteArray& path, const QByteArray& body, int status, const QByteArray& headers)
{
    serveRaw(path, "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
                       "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

void StubWebServer::read(QTcpSocket& client)
{
    static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    const QByteArray bytes = client.peek(client.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QByteArray head = bytes.left(headEnd);
    const QByteArray body = bytes.mid(headEnd + 4);
    // Without a Content-Length the capture is empty and toInt() gives 0, so a plain GET is
    // complete once its head is.
    if (headEnd < 0 || body.size() < length.match(QString::fromLatin1(head)).captured(1).toInt())
        return;
    client.skip(bytes.size());
    const QByteArrayList words = head.split(' ');
    requests.append({words.value(0), words.value(1), head, body});
    if (const QByteArray path = words.value(1).split('?').front(); m_replies.contains(path)) {
        client.write(m_replies[path]);
        client.disconnectFromHost();
    }
}

} // namespace quorvel
