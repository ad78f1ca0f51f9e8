#include "features/shop/ShopRecord.h"

#include "services/Services.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr int noRecords = 201;
constexpr double rowGap = 3;

} // namespace

std::vector<PurchaseRow> PurchaseRow::listOf(const Json& data, Language language)
{
    std::vector<PurchaseRow> rows;
    for (const Json& row : data.items()) {
        if (!row.isObject())
            continue;
        PurchaseRow purchase{.name = row["name"].text(), .money = row["money"].text(), .time = row["time"].text()};
        // Thai rows always show the server's own time text. The stamp may come as a number or as a text that holds one;
        // a fraction of a second is dropped, and a value no date can have counts as none.
        constexpr double latestStamp = 1e12;
        if (const auto stamp = row["timeStamp"].number();
            language == Language::English && stamp && std::abs(*stamp) < latestStamp)
            purchase.timeStamp = qint64(std::floor(*stamp));
        rows.push_back(std::move(purchase));
    }
    return rows;
}

ShopRecord::ShopRecord(Services& services) : Dialog(services, "ShopRecord"), m_services(services)
{
    m_rows.setCells(find<Template>("row"), [this](const Node& cell, const PurchaseRow& row, int) {
        const QString time =
            row.timeStamp ? m_services.formats.getTimeByTimestamp("%d/%m/%Y %H:%M", *row.timeStamp) : row.time;
        cell.find<Label>("txtTime").setText(time);
        cell.find<Label>("txtGoods").setText(row.name);
        cell.find<Label>("txtPrice").setText(row.money);
    });
    // Rows stand 3 points apart.
    const Node probe = find<Template>("row").copy();
    const double rowHeight = probe.height() + rowGap;
    probe.remove();
    m_rows.setRowHeights([rowHeight](const PurchaseRow&) { return rowHeight; });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void ShopRecord::onShow()
{
    m_rows.clear();
    m_request.askJson(CMD::PURCHASE_RECORD, Query("pay.log"), [this](const Json& reply) { show(reply); },
                      {.overlay = false});
}

void ShopRecord::show(const Json& reply)
{
    // Code 201 is "none yet": the note shows; the rows of any reply are listed.
    std::vector<PurchaseRow> rows = PurchaseRow::listOf(reply["data"], m_services.config.language);
    const bool none = reply["code"].intOr(0) == noRecords;
    m_rows.fill(std::move(rows));
    find("txtEmpty").setVisible(none);
}

} // namespace quorvel
