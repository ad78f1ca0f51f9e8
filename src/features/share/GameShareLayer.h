// The prompt after a notable hand at a three-card table: it celebrates a winning streak, a special hand or both,
// and offers the share card of it.
#pragma once

#include "routes/Share.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class GameShareLayer final : public Dialog {
public:
    static constexpr Millis labelsDelay = 500ms;
    static constexpr Millis cardsDelay = 200ms;

    explicit GameShareLayer(Services& services);

    // A tip of another kind opens nothing.
    void onShow(const ShareData& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void showStreak(const ShareData& data);
    void showHand(const ShareData& data);
    // Opens the card on the running scene, and closes the prompt.
    void share(Route<ShareData> card, const ShareData& data);

    Services& m_services;
};

} // namespace quorvel
