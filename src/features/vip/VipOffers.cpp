/*
 * Builds the texts and picture names that describe a VIP offer, from the localised templates and
 * the offer's own fields. The functions keep no state, and a level outside 1 to 3 yields an empty
 * string, which callers can test for.
 */
#include "features/vip/VipOffers.h"

#include "base/Fill.h"
#include "services/Services.h"

namespace quorvel {
namespace {

constexpr int privilegeSize = 20;
const QColor privilegeInk{0xff, 0xe7, 0xc4};

} // namespace

QString vipLevelName(const Services& services, int level)
{
    switch (level) {
    case 1:
        return services.texts("vip_type_copper");
    case 2:
        return services.texts("vip_type_silver");
    case topVipLevel:
        return services.texts("vip_type_gold");
    default:
        return {};
    }
}

QString vipGiftPicture(int level)
{
    return level >= 1 && level <= topVipLevel ? fill("Hall/common/icon_vip_gift_%d.png", level) : QString();
}

void fillPrivileges(Services& services, const ListView& list, const VipOffer& offer)
{
    const Formats& formats = services.formats;
    // The first three lines are templates filled with the offer's figures; the last four are the
    // offer's own texts, and each gets a label even when it is empty.
    const QStringList lines{
        services.texts("vip_privilege_1", formats.number_format(offer.gold)),
        services.texts("vip_privilege_2", formats.number_format(offer.loginGold), offer.exp_day),
        services.texts("vip_privilege_3", formats.number_format(offer.magicProp)),
        offer.mark,
        offer.emotion,
        offer.special_effect,
        offer.service,
    };
    list.clear();
    for (const QString& line : lines) {
        const auto label = Label::make(services.stage, line, privilegeSize, privilegeInk);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.setWrapWidth(privilegeWidth);
        list.append(label);
    }
}

QString offerLine(const Services& services, const VipOffer& offer)
{
    // The line writes its own percent sign after the value, and some servers send the value with one.
    QString discount = offer.dis;
    // Strips every trailing sign, so "20", "20%" and "20%%" all end as "20".
    while (discount.endsWith('%'))
        discount.chop(1);
    return services.texts("vip_buy_offer", offer.exp_day, discount);
}

} // namespace quorvel
