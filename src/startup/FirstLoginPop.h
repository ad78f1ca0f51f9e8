// The country picker of the first start. It has no way out but a confirmed choice.
#pragma once

#include "routes/StartUp.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class FirstLoginPop final : public Dialog {
public:
    explicit FirstLoginPop(UiServices& services);

    void onShow(const CountryPickerData& data) { m_callback = data.callback; }
    std::optional<QString> resultOfSelected() const { return m_selected; }

private:
    void setStateItem();
    void setSelectRecShow(const QString& district, const Node& frame);
    void setArrowShow(int index) const;
    void confirm();

    UiServices& m_services;
    PageView m_page;
    Callback m_callback;
    std::optional<QString> m_selected;
    Node m_selectedFrame;
};

} // namespace quorvel
