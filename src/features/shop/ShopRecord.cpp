#include "features/shop/ShopRecord.h"
#include "ui/Measure.h"

#include "routes/Read.h"
#include "services/Services.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr int noRecords = 201;
constexpr double rowGap = 3;

} // namespace

std::optional<PurchaseHistory> PurchaseHistory::decodeReply(const Json& reply)
{
    const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!code)
        return std::nullopt;
    PurchaseHistory history{.none = *code == noRecords};
    for (const Json& row : reply["data"].items()) {
        if (!row.isObject())
            continue;
        PurchaseRow purchase{.name = textOf(row["name"], PurchaseRow::textLimit),
                             .money = textOf(row["money"], PurchaseRow::textLimit),
                             .time = textOf(row["time"], PurchaseRow::textLimit)};
        // The stamp may come as a number or as a text that holds one; a fraction of a second is dropped, and a value
        // no date can have counts as none.
        constexpr double latestStamp = 1e12;
        if (const auto stamp = row["timeStamp"].number(); stamp && std::abs(*stamp) < latestStamp)
            purchase.timeStamp = qint64(std::floor(*stamp));
        history.rows.push_back(std::move(purchase));
    }
    return history;
}

ShopRecord::ShopRecord(Services& services) : Dialog(services, "ShopRecord"), m_services(services)
{
    m_rows.setCells(find<Template>("row"), [this](const Node& cell, const PurchaseRow& row, int) {
        const QString time = row.timeStamp && m_services.config.language == Language::English
                                 ? m_services.formats.getTimeByTimestamp("%d/%m/%Y %H:%M", *row.timeStamp)
                                 : row.time;
        cell.find<Label>("txtTime").setText(time);
        cell.find<Label>("txtGoods").setText(row.name);
        cell.find<Label>("txtPrice").setText(row.money);
    });
    // Rows stand 3 points apart.
    const double rowHeight = templateHeight(find<Template>("row")) + rowGap;
    m_rows.setRowHeights([rowHeight](const PurchaseRow&) { return rowHeight; });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void ShopRecord::onShow()
{
    m_rows.clear();
    m_request.read<PurchaseHistory>(CMD::PURCHASE_RECORD, Query("pay.log"),
                                    [this](const PurchaseHistory& history) { show(history); });
}

void ShopRecord::show(const PurchaseHistory& history)
{
    // Code 201 is "none yet": the note shows; the rows of any reply are listed.
    m_rows.fill(history.rows);
    find("txtEmpty").setVisible(history.none);
}

} // namespace quorvel
