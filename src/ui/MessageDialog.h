// What the two standard message dialogs share: the mask, the title and the row of buttons.
#pragma once

#include "routes/Tips.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"
#include "ui/DialogManager.h"

namespace quorvel {

class MessageDialog : public Dialog {
public:
    bool isReusable() const override { return false; }
    bool says(const QString& message) const override { return m_message == message; }

    // Whether the dialog of this path stands with this very message. A repeat of the message then leaves it as it
    // is: building it again for each of a burst of the same notices costs a window each time.
    static bool isShowing(const DialogManager& dialogs, const DialogPath& path, const QString& message);

protected:
    MessageDialog(UiServices& services, const QString& layoutStem);

    void dropMaskColour() const;
    void showTitle(const QString& text, const QString& picture) const;
    void showButtons(const std::vector<TipsButton>& buttons) const;

    UiServices& m_services;
    Sheet m_mask;
    Node m_btnClose;
    Button m_btn1;
    Button m_btn21;
    Button m_btn22;
    // What it says, as `isShowing` compares it.
    QString m_message;

private:
    void setBtnInfo(const Button& button, const TipsButton& info) const;
};

} // namespace quorvel
