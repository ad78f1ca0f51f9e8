// The small message and confirmation dialog.
#pragma once

#include "ui/MessageDialog.h"

namespace quorvel {

class TipsDialogS : public MessageDialog {
public:
    explicit TipsDialogS(UiServices& services);

    void onShow(const TipsData& data);
    // Without any callback.
    void onClose() { clearDialog(); }
    void onBackKey() override;

private:
    void onOk();
    void answer(const Callback& callback, bool closes = true);

    void applyWindowType();
    void becomeMailReward();
    void becomeExchange();
    void becomeExchangeTip();
    void becomePointLimit();
    void becomeChannelChoice();
    void becomeTableQuestion();
    void becomeMaintenanceNotice();

    void showMainText();
    Label createText(const QString& text, int fontSize, const QColor& color, Point position, Point anchor) const;

    Node m_bg = find("bg");
    TipsData m_data;
    // Where the item's picture is fetched from, for the types that have one.
    std::optional<QString> m_serverData;
};

} // namespace quorvel
