// Connects to the hall and signs the player in: by the saved record, or as guest, with Facebook or with LINE.
#pragma once

#include "base/Clock.h"
#include "stage/View.h"
#include "wire/Packet.h"

#include <optional>

namespace quorvel {

struct Services;

class LoginScene final : public Scene {
public:
    explicit LoginScene(Services& services);

    void onEnter() override;
    void onBackKey() override;

private:
    // A node that slides in from beyond the right edge.
    struct Sliding {
        Node node;
        Point home;
    };

    void buildButtons();
    void addTestLogin();
    Sliding parked(const QString& name) const;
    void enterArena() const;
    void showLoading(bool show);
    void showFail(const QString& textKey);
    void keypadBackFunc();

    void requestAddress();
    void ConnectSocket(const QString& ip, quint16 port);
    bool isConnected() const;
    void whenConnected(const Callback& send);

    void autoUpdate();
    void autoLogin();
    void OnekeyLogin(const std::optional<QString>& replacementId = {});
    void faceBookLogin();
    void LineLogin();
    void socialLogin(int loginType);
    void login(const QString& token, int loginType);
    void sendLogin(int loginType, const QString& token, const std::optional<QString>& replacementId);

    void onLoginSuccess(const Packet* reply);
    void onLoginFailed(const Packet* reply);

    Services& m_services;
    Sliding m_panel;
    Sliding m_guest;
    Sliding m_facebook;
    Sliding m_line;
    Node m_loadingLayer;
    Timer m_autoLoginTimer;
    int m_autologinCount = 0;
    // A time-out of a request that this screen did not send, such as the re-login before it, is none of its business.
    bool m_awaitsReply = false;
    bool m_takesBackKey = false;
};

} // namespace quorvel
