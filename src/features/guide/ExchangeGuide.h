// The notice of the points a new player has just been given, between the steps of the onboarding.
#pragma once

#include "routes/Guide.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class ExchangeGuide final : public Dialog {
public:
    explicit ExchangeGuide(Services& services);

    void onShow(const ExchangeGuideData& data);
    // However it goes, by a tap, the back key or a scene's change, the queue of the onboarding must go on.
    void clear() override;

private:
    Services& m_services;
    ExchangeGuideData m_data;
};

} // namespace quorvel
