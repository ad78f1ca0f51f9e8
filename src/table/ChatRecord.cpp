/*
 * Keeps the chat record and the horn history as two separate lists on one page. `add` measures
 * each message once, on a hidden probe, and stores the resulting fit with the line. The list takes
 * row heights from that fit and fillLine draws from it, so both must use the same rule and margin.
 */
#include "table/ChatRecord.h"

#include "services/Services.h"
#include "ui/VipMarks.h"

namespace quorvel {

namespace {

constexpr double lineHeight = 24;
constexpr Size bubbleMargins{20, 10};
constexpr double hornWidth = 436;

// The one-line bubble comes to 2 * 24 + 10 = 58 high.
BubbleRule ruleOf(const RecordStyle& style)
{
    // A bubble allows two lines' height even for one.
    return {.widest = style.textWidth,
            .lineHeight = lineHeight,
            .wrapped = style.fitsText ? BubbleRule::Wrapped::Widest : BubbleRule::Wrapped::CountedOrLaidOut,
            .lineMargin = bubbleMargins.width(),
            .lineBubbleHeight = 2 * lineHeight + bubbleMargins.height(),
            .wrappedMargins = bubbleMargins,
            .slack = 1};
}

} // namespace

ChatRecord::ChatRecord(const Node& page, Services& services, RecordStyle style)
    : m_page(page), m_services(services), m_style(style), m_rule(ruleOf(style)),
      m_lines(page.find<CellList>("ListView_jilu")),
      m_horns(page.find<CellList>("ListView_laba"),
              {.wrapWidth = hornWidth,
               .colour = [](const HornLine&,
                            int index) { return index % 2 == 1 ? QColor(119, 215, 251) : QColor(172, 255, 180); }},
              [&services](Uid sender) { services.functions.openUserInfoUi(sender); }),
      m_ownProbe(page.find<Template>("Panel_self").copy()), m_othersProbe(page.find<Template>("Panel_others").copy())
{
    // These copies serve only for measuring, one for each side, and are never shown.
    for (const Node& probe : {m_ownProbe, m_othersProbe}) {
        probe.hide();
        m_page.addChild(probe);
    }
    // Must give the same height that fillLine sets on the row.
    m_lines.setRowHeights([this](const Line& line) { return line.fit.bubble.height() + m_style.rowMargin; });
    m_lines.setCells(
        [this] {
            // Both sides come from one template: the own side only mirrors it.
            const Node row = m_page.find<Template>("Panel_others").copy();
            row.setName("chatRow");
            return row;
        },
        [this](const Node& row, const Line& line, int) { fillLine(row, line); });
}

void ChatRecord::add(const PlayerInfo& player, const QString& text)
{
    const CellList list = m_lines.list();
    // Read before the append, which changes the scroll range. A player who has scrolled up to read
    // older lines is not pulled down.
    const bool wasAtEnd = !list.canScroll() || list.percent() > 99;
    // `simplified` trims the ends and turns each run of whitespace, line breaks included, into one
    // space.
    m_lines.append(measure(player, text.simplified()));
    m_lines.keepLast(mostLines);
    if (wasAtEnd)
        list.scrollToEnd();
}

// Lays the text out on one very wide line first, to learn its natural size, and hands fitBubble a
// way to lay it out wrapped if it needs that.
ChatRecord::Line ChatRecord::measure(const PlayerInfo& player, const QString& text) const
{
    Line line{.player = player, .text = text, .own = player.uid == m_services.userInfo.uid};
    const auto label = (line.own ? m_ownProbe : m_othersProbe).find<Label>("Label_text");
    // Wide enough that the one line never shrinks.
    setBubbleText(label, text, {.text = {100'000, 0}}, m_rule);
    // Kept as a copy, because the lambda below changes the same label. The width is rounded up, so
    // 100.3 counts as 101.
    const Size natural = label.textSize();
    line.fit = fitBubble(m_rule, std::ceil(natural.width()), [&] {
        setBubbleText(label, text, {.wraps = true}, m_rule);
        return label.textSize();
    });
    // One line stands as high as the font makes it, in the middle of its bubble.
    if (!line.fit.wraps)
        line.fit.text.setHeight(natural.height());
    return line;
}

void ChatRecord::fillLine(const Node& row, const Line& line) const
{
    const PlayerInfo& player = line.player;
    row.set("own", line.own);
    row.find<Label>("Label_name").setText(shownName(player.nickName, player.uid));
    row.find<Picture>("Image_vip").setPicture(getVipStrLevel(player.valid, player.level).value_or(QString()));
    m_services.heads.GetUserIcon(player.uid, player.fid, row.find("imgHead"), 0.42, {43, 43});
    const auto label = row.find<Label>("Label_text");
    // Reuses the fit from `measure` instead of measuring again.
    setBubbleText(label, line.text, line.fit, m_rule);
    // For a single line this is the natural height that `measure` put in place of the rule's.
    label.set("height", line.fit.text.height());
    row.set("bubbleSize", line.fit.bubble);
    row.set("height", line.fit.bubble.height() + m_style.rowMargin);
}

void ChatRecord::fetchHorns()
{
    // Fills only the horn list; the chat lines are left as they are.
    fetchHornHistory(m_services, m_page, [this](const std::vector<HornLine>& lines) { m_horns.fill(lines); });
}

void ChatRecord::scrollToNewest() const
{
    // The lists run in opposite directions: chat lines are appended at the end, while the horns'
    // newest is at the start.
    m_lines.list().scrollToEnd();
    m_horns.list().scrollToStart();
}

} // namespace quorvel
