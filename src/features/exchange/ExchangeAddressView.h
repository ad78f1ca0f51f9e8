// The delivery contact form of the prize exchange: name, phone number and address, saved on the device.
#pragma once

#include "routes/Shop.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class ExchangeAddressView final : public Dialog {
public:
    static constexpr int nameLimit = 30;
    static constexpr int phoneLimit = 20;
    static constexpr int addressLimit = 200;

    explicit ExchangeAddressView(Services& services);

    void onShow(const ExchangeAddressData& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void confirm();

    Services& m_services;
    EditBox m_name = find<EditBox>("txtName");
    EditBox m_phone = find<EditBox>("txtPhone");
    EditBox m_address = find<EditBox>("txtAddress");
    Label m_addressShown = find<Label>("labAddress");
    Callback m_callback;
};

} // namespace quorvel
