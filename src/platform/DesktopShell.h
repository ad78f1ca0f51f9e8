// The native shell of a desktop: it does for real what a desktop can, and leaves the rest simulated. What the player
// shares lands in the writable directory's "shared/" folder, where a person or a test can see it.
#pragma once

#include "platform/Deployment.h"
#include "platform/PayDesk.h"
#include "platform/SimulatedShell.h"

#include <QObject>

namespace quorvel {

class DesktopShell final : public SimulatedShell {
public:
    // The picker is a program and its arguments that print the path of the chosen picture; by default the file
    // chooser that ships beside the game.
    DesktopShell(Clock& clock, Settings& settings, Credentials& credentials, Deployment deployment,
                 QStringList picker = {});

    std::optional<NetType> netType() const override;

private:
    enum class Crop { None, Square };

    int batteryPercent() const override;
    bool saveToAlbum(const QString& path) override;
    void watchReachability();
    void pickPicture(const NativeCall& call, Crop crop);
    void handOverPicture(const NativeCall& call, const QString& source, Crop crop);
    void offerSharing();
    // The path of a new file in the shared folder, or nothing when the folder cannot be made.
    std::optional<QString> sharedFile(const QString& network, const QString& suffix);
    NativeResult sharePicture(const NativeCall& call, const QString& network, const QString& argument);
    NativeResult shareText(const NativeCall& call, const QString& network, const QStringList& fields);

    Deployment m_deployment;
    QStringList m_picker;
    bool m_picking = false;
    int m_picked = 0;
    int m_shared = 0;
    QObject m_connections;
    Http m_http;
    PayDesk m_payDesk;
};

} // namespace quorvel
