// The hall processor's share of signing in: the requests, their replies, and signing in again after a reconnect.
#pragma once

#include "net/DataProcessMgrBase.h"

namespace quorvel {

struct Services;

class HallSignIn {
public:
    HallSignIn(Services& services, ConnectionNotices& notices) : m_services(services), m_notices(notices) {}

    void addLoginCall(Owner owner, Command cmd, DataProcessMgrBase::Handler call);
    // A call ends with its scene, not before.
    void removeLoginCall();

    void sendLogin(int loginType, const QString& code, const std::optional<QString>& replacementId);
    void sendTokenLogin(const QString& token);
    void forget();

    void onConnected();
    void onLoginSuccess(const Packet* reply);
    void onLoginFailed(const Packet* reply);
    void onLoginEliminate(const Packet* notice);

private:
    struct LoginCall {
        Owner owner;
        DataProcessMgrBase::Handler call;
    };

    void send(int loginType, const Query& query, bool byToken);
    void updateData(const Json& reply);
    bool tellLoginScene(Command cmd, const Packet* reply);
    void reportFailure(Command cmd, const Packet* reply);

    Services& m_services;
    ConnectionNotices& m_notices;
    std::map<Command, LoginCall> m_loginsceneHandle;
    bool m_signedIn = false;
};

} // namespace quorvel
