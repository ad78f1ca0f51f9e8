// How the state of the connection is shown to the player. This layer has no screen, so it is told where to report.
#pragma once

#include <QString>

namespace quorvel {

class ConnectionNotices {
public:
    enum class DialogKind { ReconnectFailed = 1, Reconnecting = 2 };

    virtual ~ConnectionNotices() = default;

    virtual void showToast(const QString& textKey) = 0;
    // In place of the one that is on screen.
    virtual void showDialog(DialogKind kind) = 0;
    // False when none was on screen.
    virtual bool removeDialog() = 0;
};

} // namespace quorvel
