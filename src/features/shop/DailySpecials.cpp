/*
 * Fills the daily offer from the four texts of its description, in the order discount,
 * description, chips and price, and rounds the discount to a whole percent.
 */
#include "features/shop/DailySpecials.h"

#include "services/Services.h"

#include <cmath>

namespace quorvel {

QString discountText(const QString& part)
{
    // Only the part before the first "%" is read, so "12.5% off" becomes 12.5, then floor(13.0),
    // and shows as "13%".
    bool number = false;
    const double value = part.section(u'%', 0, 0).trimmed().toDouble(&number);
    if (!number)
        return part;
    return QString::number(qint64(std::floor(value + 0.5))) + "%";
}

DailySpecials::DailySpecials(Services& services) : OfferDialog(services, "DailySpecials", true)
{
    // The mask closes without the calendar.
    find("pnlMask").onTap([this] {
        m_services.ui.playClick();
        clearDialog();
    });
}

void DailySpecials::fill(const QStringList& desc)
{
    // With any other count the four labels are neither filled nor shown here, and desc[3] is not
    // read out of range.
    if (desc.size() != 4)
        return;
    find<Label>("txtDiscount").setText(discountText(desc[0]));
    find<Label>("txtDesc").setText(desc[1]);
    find<Label>("txtChips").setText(desc[2]);
    find<Label>("txtPrice")
        .setText(m_services.config.language == Language::English ? desc[3] + " " + m_services.userInfo.unit + " Only"
                                                                 : desc[3]);
    for (const char* name : {"txtDiscount", "txtDesc", "txtChips", "txtPrice"})
        find(name).show();
}

} // namespace quorvel
