// What the first-purchase and the daily offer share: the opening record, the purchase by the store or by LINE Pay,
// and the calendar event, raised once for each offer however it ends.
#pragma once

#include "routes/Shop.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class OfferDialog : public Dialog {
public:
    // `shadeOnChoice`: whether a store purchase picked in the channel choice shows the overlay too.
    OfferDialog(Services& services, const QString& layoutStem, bool shadeOnChoice);

    void onShow(const OfferData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;

protected:
    // The offer's texts, as the server splits them.
    virtual void fill(const QStringList& desc) = 0;
    void closeWithCalendar();

    Services& m_services;

private:
    void buy();
    void buyInStore(bool shaded);
    void buyByLine();

    bool m_shadeOnChoice;
    Offer m_offer;
    Callback m_closeCallBack;
    // Shared with a purchase that may end after the offer has gone.
    std::shared_ptr<bool> m_calendarRaised = std::make_shared<bool>(false);
};

} // namespace quorvel
