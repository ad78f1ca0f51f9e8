// The seven-day sign-in: a row of seven day cells with a chip reward each, of which today's can be claimed once.
#pragma once

#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class SignView final : public Dialog {
public:
    static constexpr int cells = 7;
    static constexpr Millis closingDelay = 2500ms;

    enum class CellState { Earlier, ClaimedToday, Today, Later };
    // What cell `cell` (1 to 7) shows against today's place `days`; above 7 every cell was claimed earlier.
    static CellState stateOf(int cell, int days, bool received);

    SignView(Services& services, const Node& parent);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }
    // The lobby's task red point asks again, whichever way the dialog goes.
    void clear() override;

private:
    void updateData(const SignCard& card);
    // The touchable part of a cell: "prizeBtn" in cells 1 to 6, the cell itself in cell 7.
    Node touchPart(int cell) const;
    void markClaimed(int cell) const;
    void setClaimButton(bool usable) const;
    void claimFromCell(int cell);
    void claimFromButton();
    void sendGetJiang();
    void onGetJiang(Chips gold);
    // A claim whose answer never came went if the card, read after it, has today's reward received.
    void askWhetherClaimed(std::function<void(bool went)> told);

    Services& m_services;
    Node m_parent;
    Button m_claim = find<Button>("gotAllBtn");
    Button m_close = find<Button>("close");
    SignCard m_card;
    // The claim on its way (today's chips, as the card showed them), and one that ended without its answer: nothing
    // is claimed again until the card, read afresh, says whether it went.
    Unsettled<Chips> m_unsettled{m_services, this, [this](Chips, auto told) { askWhetherClaimed(std::move(told)); },
                                 [this](Chips gold, bool went) {
                                     if (went)
                                         onGetJiang(gold);
                                 }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
