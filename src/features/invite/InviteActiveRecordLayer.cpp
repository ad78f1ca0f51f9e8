/*
 * Reads the invitation log each time the dialog is shown and lists it in rows whose height follows
 * the wrapped text. The constructor measures the row template first, then gives the list two
 * callbacks, one for a row's height and one for its contents. Both go through textHeightOf and
 * heightOf, so the space reserved for a row and the layout inside it agree.
 */
#include "features/invite/InviteActiveRecordLayer.h"
#include "ui/Measure.h"

#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {

InviteActiveRecordLayer::InviteActiveRecordLayer(Services& services)
    : Dialog(services, "InviteActiveRecordLayer"), m_services(services), m_metrics(find<Label>("measure"))
{
    const auto row = find<Template>("rowRecord");
    m_oneLine = templateHeight(row, "txtContent");
    m_rowHeight = templateHeight(row);
    find<Label>("txtTotal").setText("0");
    m_rows.setCells(row, [this](const Node& cell, const InviteLogEntry& entry, int) { fillRow(cell, entry); });
    m_rows.setRowHeights([this](const InviteLogEntry& entry) { return heightOf(textHeightOf(entry)); });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void InviteActiveRecordLayer::onShow()
{
    m_request.read<InviteLog>(CMD::CLIENT_INV_ACT_RECROD, Query("invitescore.getLog"),
                              [this](const InviteLog& log) { onData(log); }, {.overlay = true});
}

void InviteActiveRecordLayer::onData(const InviteLog& log)
{
    find<Label>("txtTotal").setText(m_services.formats.number_format(log.score));
    m_rows.fill(log.list);
}

double InviteActiveRecordLayer::textHeightOf(const InviteLogEntry& entry) const
{
    return m_metrics.wrapped(entry.remark, textWidth).height();
}

// With a line of 30 and a row of 60, a text of 30 keeps 60, a text of 45 also keeps 60 because 53
// is less, and a text of 58 gives 66.
double InviteActiveRecordLayer::heightOf(double text) const
{
    // A row grows for a taller text, and never shrinks below its own height.
    return text > m_oneLine ? std::max(text + rowGrowth, m_rowHeight) : m_rowHeight;
}

void InviteActiveRecordLayer::fillRow(const Node& cell, const InviteLogEntry& entry) const
{
    const bool thai = m_services.config.language == Language::Thailand;
    const double text = textHeightOf(entry);
    const double height = heightOf(text);
    cell.setSize({cell.width(), height});
    const Label content = cell.find<Label>("txtContent");
    // The text keeps its own column: its left edge stays where the row puts it, clear of the time.
    const double left = content.position().x() - content.anchor().x() * content.width();
    // The left edge had to be worked out before these calls, since they change the width and the
    // anchor it comes from. Filling the same cell again finds the same edge.
    content.setWrapWidth(textWidth);
    content.setText(entry.remark);
    const double textHeight = std::max(text, m_oneLine);
    content.setSize({textWidth, textHeight});
    // Centred in the row; the time and the points line up with its first line.
    const double top = (height + textHeight) / 2;
    // Y runs upward, so this is the text's upper edge: a row of 66 with a text of 58 puts it at
    // 62, leaving 4 above and below.
    content.setAnchor(anchor::topLeft);
    content.setPosition(left, top);
    for (const char* name : {"txtTime", "txtScore"}) {
        const Label label = cell.find<Label>(name);
        label.setAnchor({label.anchor().x(), 1});
        label.setY(top);
    }
    cell.find<Label>("txtTime").setText(
        m_services.formats.getTimeByTimestamp(thai ? "%d/%m/%Y %H.%M" : "%d/%m/%Y %H:%M", entry.ctime));
    cell.find<Label>("txtScore").setText(entry.score);
}

} // namespace quorvel
