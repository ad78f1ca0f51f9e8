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

    // After a reconnect, a player who was signed in signs in again with the token.
    void onConnected(bool reconnected);
    void onLoginSuccess(const Packet* reply);
    void onLoginFailed(const Packet* reply);
    void onLoginEliminate(const Packet* notice);

private:
    struct LoginCall {
        Owner owner;
        DataProcessMgrBase::Handler call;
    };

    // What the request in flight was. A reply comes only for one of these, and a token in place of a guest sign-in
    // falls back to the device when it is refused.
    enum class Asked { Nothing, SignIn, Token, TokenForGuest };

    void send(int loginType, const Query& query, Asked asked);
    // By the device, or the code of a social account.
    void signIn(int loginType, const QString& code, const std::optional<QString>& replacementId);
    void updateData(const Json& reply);
    bool tellLoginScene(Command cmd, const Packet* reply);
    void reportFailure(Command cmd, const Packet* reply);

    Services& m_services;
    ConnectionNotices& m_notices;
    std::map<Command, LoginCall> m_loginsceneHandle;
    bool m_signedIn = false;
    Asked m_asked = Asked::Nothing;
    bool m_timeOutArmed = false;
    // Sign-ins again after a reconnect that had no answer since the last that had one.
    int m_unansweredRelogins = 0;
};

} // namespace quorvel
