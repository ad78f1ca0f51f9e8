// What the two standard message dialogs share: the mask, the title and the row of buttons.
#pragma once

#include "routes/Tips.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class MessageDialog : public Dialog {
public:
    bool isReusable() const override { return false; }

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

private:
    void setBtnInfo(const Button& button, const TipsButton& info) const;
};

} // namespace quorvel
