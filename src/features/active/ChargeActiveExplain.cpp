/*
 * Fills the rules dialog from the activity's data: the rules text is split over two labels, and
 * each tier becomes a table row with its threshold and up to two award amounts.
 */
#include "features/active/ChargeActiveExplain.h"

#include "services/Services.h"

namespace quorvel {

std::pair<QString, QString> ChargeActiveExplain::partsOf(const QString& rules)
{
    // "a%b%c" gives "a" and "b". Without a "%" the second part is empty, because `value` returns
    // an empty string past the end.
    const QStringList parts = rules.split('%');
    return {parts.value(0), parts.value(1)};
}

ChargeActiveExplain::ChargeActiveExplain(Services& services)
    : Dialog(services, "chargeActiveExplain"), m_services(services)
{
    m_template.hide();
    m_services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void ChargeActiveExplain::onShow(const ChargeActivity& data)
{
    const auto [first, second] = partsOf(data.rules);
    find<Label>("Text_rule1").setText(first);
    find<Label>("Text_rule2").setText(second);
    // Rows from an earlier showing would otherwise stay above the new ones.
    m_table.clear();
    const auto amount = [&](const ChargeActivity::Tier& tier, size_t index) {
        // A tier with fewer than two awards gets an empty cell.
        return index < tier.award.size() ? m_services.formats.number_format(tier.award[index].num) : QString();
    };
    for (const ChargeActivity::Tier& tier : data.condition) {
        const Node row = m_table.append(m_template);
        row.show();
        row.find<Label>("Text_val").setText(m_services.formats.number_format(tier.val));
        row.find<Label>("Text_award1").setText(amount(tier, 0));
        row.find<Label>("Text_award2").setText(amount(tier, 1));
    }
}

} // namespace quorvel
