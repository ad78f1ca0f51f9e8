// Asks whether to join the table to which another player has invited this one.
#pragma once

#include "core/UserInfo.h"
#include "stage/View.h"

namespace quorvel {

struct UiServices;

class Recieve_InviteDialog final : public Layer {
public:
    using OnAnswer = std::function<void(bool accepted)>;

    // The answer is given once the dialog has removed itself.
    Recieve_InviteDialog(UiServices& services, const TableInvitation& invitation, OnAnswer onAnswer);

    // Whether a touch outside the dialog declines.
    Recieve_InviteDialog& setCanTouchOutside(bool declines);

private:
    void answer(bool accepted);

    OnAnswer m_onAnswer;
    bool m_canTouchOutside = true;
};

} // namespace quorvel
