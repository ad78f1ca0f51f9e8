#include "features/friend/FriendTalkView.h"

#include "base/Utf8.h"
#include "services/Services.h"
#include "stage/Scrolling.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr double bubblePadding = 20;
constexpr double bubbleRim = 10;
constexpr double headScale = 0.42;

} // namespace

FriendTalkView::FriendTalkView(Services& services) : Dialog(services, "FriendTalk"), m_services(services)
{
    services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    services.ui.onClick(find("Button_send"), [this] { send(); });
}

void FriendTalkView::onShow(const FriendTalkData& data)
{
    m_uid = data.uid;
    m_fid = data.fid;
    find<Label>("Text_name").setText(limitNickLength(data.nick, nameLength));
    find<ListView>("ListView_talk").clear();
    m_friends.request().ask(CMD::CLIENT_FRIEND_TALK_LIST, Query("mail.getChartList").add("touid", m_uid),
                            [this](const Json& lines) {
                                for (const Json& entry : lines.items()) {
                                    // Each line is a JSON text of its own; one that is not is skipped.
                                    const auto line = Json::parse(entry.text().toUtf8());
                                    if (!line || !line->isObject())
                                        continue;
                                    if ((*line)["uid"].integerOr(0) == m_uid)
                                        initOtherItem(*line);
                                    else
                                        initSelfItem(*line);
                                }
                            },
                            {.overlay = false, .timeOut = {}});
}

void FriendTalkView::send()
{
    const auto field = find<EditBox>("TextField_send");
    const QString text = field.text();
    if (text.isEmpty())
        return m_services.ui.showToast(m_services.texts("cannot_be_empty"));
    if (m_friends.request().busy(CMD::CLIENT_FRIEND_TALK))
        return;
    m_friends.request().ask(CMD::CLIENT_FRIEND_TALK, Query("mail.chart").add("touid", m_uid).add("content", text),
                            [this, field](const Json& line) {
                                initSelfItem(line);
                                field.setText({});
                            },
                            {.overlay = false, .timeOut = {}});
}

void FriendTalkView::initOtherItem(const Json& line)
{
    addBubble("Panel_other", line["content"].text(), m_uid, m_fid);
}

void FriendTalkView::initSelfItem(const Json& line)
{
    addBubble("Panel_self", line["content"].text(), m_services.userInfo.uid, m_services.userInfo.headIcon);
}

Size FriendTalkView::bubbleSize(double textWidth, double templateHeight)
{
    if (textWidth <= widest)
        return {textWidth + bubblePadding, templateHeight};
    const double lines = std::ceil(textWidth / widest);
    return {widest + bubblePadding, lineHeight * (lines + 1) + bubbleRim};
}

void FriendTalkView::addBubble(const QString& templateName, const QString& content, Uid uid, const QString& fid)
{
    const auto list = find<ListView>("ListView_talk");
    const Node row = list.append(find<Template>(templateName));
    row.show();
    const Node head = row.find("Image_icon/imgHead");
    m_services.heads.GetUserIcon(uid, fid, head, headScale, {head.width() / 2, head.height() / 2});
    const auto text = row.find<Label>("Image_text_bg/Text_text");
    text.setText(content);
    const auto measure = find<Label>("measure");
    measure.setText(content);
    const double oneLine = measure.textSize().width();
    const Node bubble = row.find("Image_text_bg");
    const Size size = bubbleSize(oneLine, bubble.height());
    if (oneLine > widest)
        text.setWrapWidth(widest);
    // As properties, so that the layout keeps each bubble beside its head.
    bubble.set("width", size.width());
    bubble.set("height", size.height());
    if (size.height() + 2 * bubbleRim > row.height())
        row.set("height", size.height() + 2 * bubbleRim);
    m_services.clock.nextFrame(this, [list] { list.scrollToEnd(); });
}

} // namespace quorvel
