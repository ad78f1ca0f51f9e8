// The onboarding of a new player: the chain of screens that follows a registration, and its points notice.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

#include <QString>

namespace quorvel {

class Onboarding {
public:
    virtual ~Onboarding() = default;

    // Each time the lobby is entered: builds the chain when it is due and starts its first step.
    virtual void configGuide() = 0;
    // Starts the next step, but only in the lobby; with none left marks the chain finished.
    virtual void continueGuide() = 0;
    virtual bool isFinish() const = 0;
};

struct ExchangeGuideData {
    // 1 the points of the registration gift; 2 the new player's points of the calendar's second and seventh day.
    int type = 1;
    QString t1;
    QString t2;
    // Runs however the notice is closed.
    Callback closeCallBack;
};

namespace routes {
inline constexpr Route<ExchangeGuideData> ExchangeGuide{"app.publicSrc.dialog.ExchangeGuide"};
} // namespace routes

} // namespace quorvel
