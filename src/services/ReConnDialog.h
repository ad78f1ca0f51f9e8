// The notice over the running scene while the hall connection is lost: still trying, or given up.
#pragma once

#include "net/ConnectionNotices.h"
#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {

struct Services;

class ReConnDialog final : public Layer {
public:
    using Kind = ConnectionNotices::DialogKind;

    explicit ReConnDialog(Services& services, Kind kind = Kind::ReconnectFailed);

private:
    static constexpr int countdown = 10;

    void updateDes();
    void tick();
    void backToLogin();

    Services& m_services;
    Label m_dots;
    int m_countTime = countdown;
};

// Shows the processor's notices on the running scene.
class ReconnectNotices final : public ConnectionNotices {
public:
    explicit ReconnectNotices(Services& services) : m_services(services) {}

    void showToast(const QString& textKey) override;
    void showDialog(DialogKind kind) override;
    bool removeDialog() override;

private:
    Services& m_services;
    Node m_reConnectDialog;
};

} // namespace quorvel
