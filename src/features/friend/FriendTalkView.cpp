/*
 * Runs the chat with one friend as a list of bubbles. onShow sets whose chat it is and asks for
 * the history. New lines come in two ways, the friend's through the chatLine listener and the
 * player's through the reply to send(), and both end in addBubble. A line's width is measured
 * once, when its Bubble is made; the row height and the drawn bubble are both worked out from that
 * number.
 */
#include "features/friend/FriendTalkView.h"
#include "ui/Measure.h"

#include "base/Utf8.h"
#include "services/Services.h"
#include "stage/Scrolling.h"
#include "ui/ChatBubble.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr double bubblePadding = 20;
// Counts in three places: the second wrapped margin, the space added twice to a row's height, and
// the cut from an unwrapped text's height. A change moves all three.
constexpr double bubbleRim = 10;
constexpr double headScale = 0.42;

// One line keeps the template's height; a longer text steps down a line at a time.
BubbleRule talkRule(double templateHeight)
{
    // bubbleSize() measures with this rule and fillBubble() draws with it. They must go on sharing
    // it, or a bubble could outgrow the row reserved for it.
    return {.widest = FriendTalkView::widest,
            .lineHeight = FriendTalkView::lineHeight,
            .wrapped = BubbleRule::Wrapped::Counted,
            .lineMargin = bubblePadding,
            .lineBubbleHeight = templateHeight,
            .wrappedMargins = {bubblePadding, bubbleRim},
            .slack = 4};
}

} // namespace

FriendTalkView::FriendTalkView(Services& services)
    : Dialog(services, "FriendTalk"), m_services(services), m_metrics(find<Label>("measure")),
      m_rowHeight(templateHeight(find<Template>("Panel_other"))),
      m_bubbleHeight(templateHeight(find<Template>("Panel_other"), "Image_text_bg")),
      m_bubbles(find<CellList>("ListView_talk"))
{
    services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    services.ui.onClick(find("Button_send"), [this] { send(); });
    // Both sides come from one template; the own side only mirrors it.
    m_bubbles.setCells([this] { return find<Template>("Panel_other").copy(); },
                       [this](const Node& row, const Bubble& bubble, int) { fillBubble(row, bubble); });
    // Heights come from the data, not from a filled cell, so rowHeight() must give the same number
    // that fillBubble() sets on the row.
    m_bubbles.setRowHeights([this](const Bubble& bubble) { return rowHeight(bubble); });
    services.friends.chatLine.listen(this, [this](const TalkLine& line, bool& taken) {
        // A line is claimed only when no earlier listener took it and it is from this chat's
        // friend. Otherwise taken stays as it was, so that another listener may still claim the
        // line.
        if (!taken && line.uid == m_uid) {
            taken = true;
            initOtherItem(line);
        }
    });
}

void FriendTalkView::onShow(const FriendTalkData& data)
{
    // Set before the request goes out, since the listener, the history's test for own lines and
    // the friend's head all read it.
    m_uid = data.uid;
    m_fid = data.fid;
    find<Label>("Text_name").setText(limitNickLength(data.nick, nameLength));
    // Empties the list at once, so that bubbles of an earlier chat do not stand under the new name
    // while the history is on its way.
    m_bubbles.clear();
    m_friends.request().read<TalkHistory>(CMD::CLIENT_FRIEND_TALK_LIST, Query("mail.getChartList").add("touid", m_uid),
                                          [this](const TalkHistory& history) {
                                              std::vector<Bubble> bubbles;
                                              for (const TalkLine& line : history.lines) {
                                                  // Whoever is not the friend counts as the player:
                                                  // with m_uid 7, a line from 7 is the friend's and a
                                                  // line from 9 is own.
                                                  const bool own = line.uid != m_uid;
                                                  bubbles.push_back({own, line.content, m_metrics.width(line.content)});
                                              }
                                              // A line that came before holds a place in the history too.
                                              m_bubbles.fill(std::move(bubbles));
                                              // Scrolls a frame later, so that the list can take
                                              // in its new rows before its end is looked for.
                                              m_services.clock.nextFrame(
                                                  this, [list = m_bubbles.list()] { list.scrollToEnd(); });
                                          },
                                          {.timeOut = {}});
}

void FriendTalkView::send()
{
    const auto field = find<EditBox>("TextField_send");
    const QString text = field.text();
    if (text.isEmpty())
        return m_services.ui.showToast(m_services.texts("cannot_be_empty"));
    m_friends.request().change<TalkLine>(CMD::CLIENT_FRIEND_TALK,
                                         Query("mail.chart").add("touid", m_uid).add("content", text),
                                         [this, field](const TalkLine& line) {
                                             // The bubble shows the line as the reply gives it,
                                             // not the typed text. The field is emptied only here,
                                             // so a send that gets no reply leaves the text in
                                             // place for another try.
                                             initSelfItem(line);
                                             field.setText({});
                                         },
                                         {.hold = find("Button_send")});
}

void FriendTalkView::initOtherItem(const TalkLine& line)
{
    addBubble(false, line.content);
}

void FriendTalkView::initSelfItem(const TalkLine& line)
{
    addBubble(true, line.content);
}

Size FriendTalkView::bubbleSize(double textWidth, double templateHeight)
{
    return fitBubble(talkRule(templateHeight), textWidth).bubble;
}

double FriendTalkView::rowHeight(const Bubble& bubble) const
{
    // The template's height is the least a row can have. With a template row of 100, a bubble of
    // 60 needs 60 + 2 * 10 = 80 and the row stays at 100, while a bubble of 110 makes it 130.
    return std::max(m_rowHeight, bubbleSize(bubble.oneLine, m_bubbleHeight).height() + 2 * bubbleRim);
}

void FriendTalkView::addBubble(bool own, const QString& content)
{
    // The width is stored with the line, so rowHeight() and fillBubble() need not measure the text
    // again.
    m_bubbles.append(Bubble{own, content, m_metrics.width(content)});
    m_services.clock.nextFrame(this, [list = m_bubbles.list()] { list.scrollToEnd(); });
}

void FriendTalkView::fillBubble(const Node& row, const Bubble& bubble) const
{
    // A cell may have shown the other side, or a longer line, before.
    row.set("own", bubble.own);
    row.set("height", rowHeight(bubble));
    const Node head = row.find("Image_icon/imgHead");
    // The two sides take their heads from different places: the own one from userInfo, the
    // friend's from the ids given to onShow.
    if (bubble.own)
        m_services.heads.GetUserIcon(m_services.userInfo.uid, m_services.userInfo.headIcon, head, headScale,
                                     {head.width() / 2, head.height() / 2});
    else
        m_services.heads.GetUserIcon(m_uid, m_fid, head, headScale, {head.width() / 2, head.height() / 2});
    const auto text = row.find<Label>("Image_text_bg/Text_text");
    const BubbleRule rule = talkRule(m_bubbleHeight);
    const BubbleFit fit = fitBubble(rule, bubble.oneLine);
    const Size size = fit.bubble;
    setBubbleText(text, bubble.content, fit, rule);
    // Comes after setBubbleText and applies to a single line alone: in a bubble 50 high the text
    // gets 50 - 10 = 40.
    if (!fit.wraps)
        text.set("height", size.height() - bubbleRim);
    // As properties, so that the layout keeps each bubble beside its head.
    const Node bubbleNode = row.find("Image_text_bg");
    bubbleNode.set("width", size.width());
    bubbleNode.set("height", size.height());
}

} // namespace quorvel
