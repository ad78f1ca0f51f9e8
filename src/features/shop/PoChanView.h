// The bankruptcy relief: the free chips that the server grants, with its two counters, claimed once.
#pragma once

#include "routes/Shop.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

class PoChanView final : public Dialog {
public:
    // A grant that has not answered in this time frees the buttons again.
    static constexpr Millis grantPatience = 20s;
    static constexpr double descriptionWidth = 600;

    explicit PoChanView(Services& services);

    void onShow(const std::optional<PoChanData>& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void describe(const PoChanData& relief);
    void sure();
    void granted(Chips gold);
    // A grant whose answer never came went if the relief, read after it, has nothing more to grant and has counted
    // it: its first counter is not below the one shown.
    void askWhetherGranted(const PoChanData& shown, std::function<void(bool went)> told);
    void close();

    Services& m_services;
    // The relief as last shown.
    PoChanData m_shown;
    // The grant on its way (the relief it was asked from), and one that ended without its answer: nothing is claimed
    // again until the relief, read afresh and shown, says whether it was granted.
    Unsettled<PoChanData> m_unsettled{
        m_services, this, [this](const PoChanData& shown, auto told) { askWhetherGranted(shown, std::move(told)); },
        [this](const PoChanData& shown, bool went) {
            if (went)
                granted(shown.gold);
        }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
