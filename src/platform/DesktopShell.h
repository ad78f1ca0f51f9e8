// The native shell of a desktop: it does for real what a desktop can, and leaves the rest simulated.
#pragma once

#include "platform/Deployment.h"
#include "platform/PayDesk.h"
#include "platform/SimulatedShell.h"

#include <QObject>

namespace quorvel {

class DesktopShell final : public SimulatedShell {
public:
    DesktopShell(Clock& clock, Settings& settings, Deployment deployment);

    std::optional<NetType> netType() const override;

private:
    enum class Crop { None, Square };

    int batteryPercent() const override;
    bool saveToAlbum(const QString& path) override;
    void watchReachability();
    void pickPicture(const NativeCall& call, Crop crop);
    void handOverPicture(const NativeCall& call, const QString& source, Crop crop);

    Deployment m_deployment;
    bool m_picking = false;
    int m_picked = 0;
    QObject m_connections;
    Http m_http;
    PayDesk m_payDesk;
};

} // namespace quorvel
