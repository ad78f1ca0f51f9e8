// What a screen may know of the connection and hear of what the server pushes. It reads and listens, and no more:
// a screen asks through its request owner, and only the request owner, the order service, the sign-in and the tables
// write to the server or take its packets undecoded.
#pragma once

#include "net/DataProcessMgrBase.h"

namespace quorvel {

class ServerLink {
public:
    template <class Reply>
    using On = DataProcessMgrBase::On<Reply>;

    ServerLink(SocketBase& socket, DataProcessMgrBase& hall) : m_socket(socket), m_hall(hall) {}
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    bool isConnected() const { return m_socket.isConnected(); }
    bool isReconnecting() const { return m_hall.isReconnecting(); }
    // The close that follows has been asked for, by a logout: nothing reconnects.
    void expectClose() { m_hall.expectClose(); }
    // The connection has closed, by the server, the network or the heartbeat.
    Registration onClosed(Owner owner, Callback closed) { return m_socket.closed().listen(owner, std::move(closed)); }
    // A connection has opened, before its sign-in.
    Registration onOpened(Owner owner, Callback opened) { return m_hall.opened.listen(owner, std::move(opened)); }

    // What the server pushes on `cmd`, or answers to no request that waits: a message, or a record of a JSON reply
    // (`decodeReply` of the whole reply, or `decode` of a code-200 reply's `data`). What does not decode, and the
    // time-out of a request told to await it, go to `otherwise`. It lasts as long as its owner.
    template <class Reply>
    Registration listen(Owner owner, Command cmd, std::type_identity_t<On<Reply>> heard, Callback otherwise = {})
    {
        return m_hall.listen<Reply>(std::move(owner), cmd, std::move(heard), std::move(otherwise));
    }
    // For a command whose body is not read.
    Registration listenFor(Owner owner, Command cmd, Callback heard)
    {
        return m_hall.listenFor(std::move(owner), cmd, std::move(heard));
    }
    // The reply to a request told to await it, or the end of that wait; a packet that no request awaited is dropped,
    // for a reply that changes who is signed in.
    Registration listenForAwaited(Owner owner, Command cmd, Callback heard);

private:
    SocketBase& m_socket;
    DataProcessMgrBase& m_hall;
};

} // namespace quorvel
