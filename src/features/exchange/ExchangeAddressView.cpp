/*
 * Fills the form from the saved contact and writes it back on OK once the checks pass. The address
 * lives in the label, and its edit box carries the text only between Began and Ended, so confirm()
 * reads the label. The callback given to onShow runs only after a save; closing the form by its
 * button or the mask leaves it unrun.
 */
#include "features/exchange/ExchangeAddressView.h"

#include "features/exchange/Contact.h"
#include "services/Services.h"

namespace quorvel {

ExchangeAddressView::ExchangeAddressView(Services& services) : Dialog(services, "exchangeAddress"), m_services(services)
{
    m_name.setLimit(nameLimit);
    m_phone.setLimit(phoneLimit);
    m_address.setLimit(addressLimit);
    const Contact saved = Contact::load(services.gameData);
    m_name.setText(saved.name);
    m_phone.setText(saved.phonenum);
    m_addressShown.setText(saved.address);
    // The address shows in its label; the box over it takes the text only while it is edited.
    m_address.onEdit([this](EditBox::Event event) {
        if (event == EditBox::Event::Began) {
            m_address.setText(m_addressShown.text());
            m_addressShown.hide();
        } else if (event == EditBox::Event::Ended) {
            // The text is copied out before the box is emptied, which keeps it from showing twice
            // over the label.
            m_addressShown.setText(m_address.text());
            m_address.setText({});
            m_addressShown.show();
        }
    });
    services.ui.onClick(find("btnOk"), [this] { confirm(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void ExchangeAddressView::onShow(const ExchangeAddressData& data)
{
    m_callback = data.callback;
}

void ExchangeAddressView::confirm()
{
    const QString name = m_name.text();
    const QString phone = m_phone.text();
    const QString address = m_addressShown.text();
    // The first failed check picks the message, so an empty phone number is reported as missing
    // and "12a" as wrong; nullptr means that all passed.
    const char* refusal = name.isEmpty()          ? "please_input_name"
                          : phone.isEmpty()       ? "please_input_phoneNum"
                          : !readsAsNumber(phone) ? "exchange_please_input_right_phoneNum"
                          : address.isEmpty()     ? "please_input_adress"
                                                  : nullptr;
    if (refusal)
        return m_services.ui.showToast(m_services.texts(refusal));
    Contact{.name = name, .phonenum = phone, .address = address}.save(m_services.gameData);
    // Taken before the form goes: the callback may open what replaces it.
    const Callback callback = std::exchange(m_callback, {});
    m_services.ui.showToast(m_services.texts("exchange_commit_succeed"));
    clearDialog();
    if (callback)
        callback();
}

} // namespace quorvel
