// Shows the command processor's connection notices on the running scene.
#pragma once

#include "net/ConnectionNotices.h"
#include "stage/Node.h"

namespace quorvel {

struct Services;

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
