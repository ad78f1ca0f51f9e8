// What the login scene asks of the sign-in: the one connection to the hall server, and the sign-in requests on it.
// The scene hears the replies; it never writes to the server itself.
#pragma once

#include "net/DataProcessMgrBase.h"

namespace quorvel {

class DataProcessMgrHall;

class SignIn {
public:
    SignIn(SocketBase& socket, DataProcessMgrHall& hall) : m_socket(socket), m_hall(hall) {}
    SignIn(const SignIn&) = delete;
    SignIn& operator=(const SignIn&) = delete;

    // Puts the hall's own handlers in place, gives the login scene the sign-in's replies and opens the connection.
    // `succeeded` gets nothing after a time-out, and for a reply that names no player. Both end with their owner.
    void connect(const QString& ip, quint16 port, Owner owner, DataProcessMgrBase::Handler succeeded,
                 DataProcessMgrBase::Handler refused);
    bool isConnected() const { return m_socket.isConnected(); }
    // The code is the access token of a Facebook or LINE sign-in. A replacement id is sent in place of the device's.
    void sendLogin(int loginType, const QString& code = {}, const std::optional<QString>& replacementId = {});
    // The login scene's calls of a scene that has ended go.
    void removeLoginCall();

private:
    SocketBase& m_socket;
    DataProcessMgrHall& m_hall;
};

} // namespace quorvel
