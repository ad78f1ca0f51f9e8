#include "table/ChatRecord.h"

#include "services/HornHistory.h"
#include "services/Services.h"
#include "ui/VipMarks.h"

namespace quorvel {

namespace {

constexpr double lineHeight = 24;
constexpr Size bubbleMargins{20, 10};
constexpr double hornWidth = 436;

} // namespace

ChatRecord::ChatRecord(const Node& page, Services& services, RecordStyle style)
    : m_page(page), m_services(services), m_style(style), m_lines(page.find<ListView>("ListView_jilu")),
      m_horns(page.find<ListView>("ListView_laba"))
{}

void ChatRecord::add(const PlayerInfo& player, const QString& text) const
{
    const bool wasAtEnd = !m_lines.canScroll() || m_lines.percent() > 99;
    if (m_lines.count() >= mostLines)
        m_lines.rows().front().remove();

    const bool own = player.uid == m_services.userInfo.uid;
    const Node row = m_page.find<Template>(own ? "Panel_self" : "Panel_others").copy();
    row.find<Label>("Label_name").setText(shownName(player.nickName, player.uid));
    row.find<Picture>("Image_vip").setPicture(getVipStrLevel(player.valid, player.level).value_or(QString()));
    m_services.heads.GetUserIcon(player.uid, player.fid, row.find("imgHead"), 0.42, {43, 43});

    const auto label = row.find<Label>("Label_text");
    label.setText(text.simplified());
    const Size bubble = fitText(label) + bubbleMargins;
    row.set("bubbleSize", bubble);
    row.set("height", bubble.height() + m_style.rowMargin);
    m_lines.append(row);
    if (wasAtEnd)
        m_lines.scrollToEnd();
}

Size ChatRecord::fitText(const Label& label) const
{
    const double oneLine = std::ceil(label.textSize().width());
    if (oneLine <= m_style.textWidth)
        return {oneLine, 2 * lineHeight};
    label.setWrapWidth(m_style.textWidth);
    // Words can wrap to more lines than the width on one line suggests: the bubble then grows to show them all.
    if (!m_style.fitsText)
        label.set("height",
                  std::max(lineHeight * (std::ceil(oneLine / m_style.textWidth) + 1), label.textSize().height()));
    return label.size();
}

void ChatRecord::fetchHorns() const
{
    fetchHornHistory(m_services, m_page, [this](const std::vector<HornEntry>& entries) { showHorns(entries); });
}

void ChatRecord::showHorns(const std::vector<HornEntry>& entries) const
{
    m_horns.clear();
    for (int number = 1; const HornEntry& entry : entries) {
        const QColor colour = number++ % 2 == 0 ? QColor(119, 215, 251) : QColor(172, 255, 180);
        const Label line = Label::make(m_services.stage, entry.content, 24, colour);
        line.setName("hornLine");
        line.setAlignment(Qt::AlignLeft);
        line.setWrapWidth(hornWidth);
        if (entry.uid)
            line.onTap([this, uid = *entry.uid] { m_services.functions.openUserInfoUi(uid); });
        m_horns.append(line);
    }
}

void ChatRecord::scrollToNewest() const
{
    m_lines.scrollToEnd();
    m_horns.scrollToStart();
}

} // namespace quorvel
