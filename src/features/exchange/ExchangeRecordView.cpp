/*
 * Fills one list with past exchanges, either the player's own or everybody's. The constructor
 * wires the two tabs, and onShow asks for the own records. A tap redraws both tabs and goes
 * through the same ask(), so one request object and one list serve both.
 */
#include "features/exchange/ExchangeRecordView.h"

#include "services/Services.h"

namespace quorvel {
namespace {

constexpr int ownRecords = 1;
constexpr int everybodys = 2;

} // namespace

ExchangeRecordView::ExchangeRecordView(Services& services) : Dialog(services, "exchangeRecord"), m_services(services)
{
    m_rows.setCells(find<Template>("row"),
                    [this](const Node& cell, const ExchangeRecord& record, int) { fillRow(cell, record); });
    const Node own = find("btnOwn");
    const Node all = find("btnAll");
    for (const bool isOwn : {true, false}) {
        services.ui.onClick(isOwn ? own : all, [this, own, all, isOwn] {
            TabRecord::of(own, {}).draw(isOwn);
            TabRecord::of(all, {}).draw(!isOwn);
            ask(isOwn);
        });
    }
    // Must agree with onShow, which asks for the own records but draws no tab.
    TabRecord::of(own, {}).draw(true);
    TabRecord::of(all, {}).draw(false);
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void ExchangeRecordView::onShow()
{
    ask(true);
}

void ExchangeRecordView::ask(bool own)
{
    find("txtHeadDescr").setVisible(own);
    find("txtHeadPlayer").setVisible(!own);
    m_request.settle();
    m_request.read<ExchangeRecords>(
        own ? CMD::CLIENT_GET_EXCHANGE_SELF_RECORD : CMD::CLIENT_GET_EXCHANGE_PF_RECORD,
        Query("exchange.log").add("type", own ? ownRecords : everybodys),
        [this](const ExchangeRecords& records) { m_rows.fill(records.rows); },
        {.whenDown = WhenDown::Toast, .overlay = true, .shade = UiMgr::dimmed, .onFailure = [this] {
             // The list still holds the rows of the earlier request, which must not stay under the
             // new heading.
             m_rows.fill({});
         }});
}

void ExchangeRecordView::fillRow(const Node& cell, const ExchangeRecord& record) const
{
    // The stamp is optional, so an English record without one falls back to ctime; other languages
    // show ctime even when there is a stamp.
    const bool english = m_services.config.language == Language::English;
    cell.find<Label>("txtTime").setText(english && record.timeStamp
                                            ? m_services.formats.getTimeByTimestamp("%d/%m/%Y %H:%M", *record.timeStamp)
                                            : record.ctime);
    cell.find<Label>("txtName").setText(record.name);
    cell.find<Label>("txtDescr").setText(record.description);
}

} // namespace quorvel
