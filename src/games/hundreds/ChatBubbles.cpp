#include "games/hundreds/ChatBubbles.h"

#include "games/hundreds/Portrait.h"
#include "games/hundreds/TableCfg.h"
#include "stage/Action.h"
#include "table/Faces.h"
#include "ui/Rain.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

constexpr int crowdBubbleDepth = 2;
constexpr int faceDepth = 5;
constexpr Millis leaveTime = 100ms;
// Beside the text, which starts after the head.
constexpr double bubblePadding = 100;
// Where the banker's hand and its type begin, to the right of the top centre.
constexpr double bankersHandLeft = 905;
// A red packet's notice stands centred at the top and must leave the banker's hand in sight: a longer one takes two
// lines.
constexpr double widestNotice = 2 * (bankersHandLeft - designCentre.x()) - bubblePadding;
constexpr int wrappedNoticeSize = 18;

Action leave()
{
    return sequence(moveBy(leaveTime, {0, 20}), removeSelf());
}

} // namespace

void ChatBubbles::ShowChat(Uid uid, const QString& text, const QString& fid, ChatType type)
{
    const Node bubble = addCrowdBubble(uid, fid, type);
    const auto label = bubble.find<Label>("txtChat");
    label.setText(text.simplified());
    if (type == ChatType::RedPacket && label.width() > widestNotice) {
        // Two lines of the smallest text fill the bubble's height, which the slots' spacing leaves it.
        label.setFontSize(wrappedNoticeSize);
        label.set("wrap", true);
        label.setFitWidth(widestNotice);
    }
    bubble.setSize({label.width() + bubblePadding, bubble.height()});
    pushCrowdBubble(bubble);
}

void ChatBubbles::ShowChat(Uid uid, PulledFace face, const QString& fid)
{
    const Node bubble = addCrowdBubble(uid, fid, ChatType::Face);
    bubble.find("txtChat").hide();
    bubble.setSize({180, bubble.height()});
    const Face pulled = bubble.add<Face>(face.set, face.number);
    pulled.setScale(0.3);
    pulled.setPosition(100, 30);
    pushCrowdBubble(bubble);
}

Node ChatBubbles::addCrowdBubble(Uid uid, const QString& fid, ChatType type) const
{
    const Node bubble = m_host.addLayout("ChatItem");
    showHead(m_services, bubble, uid, fid);
    bubble.setTag(int(type));
    bubble.setZOrder(crowdBubbleDepth);
    // It waits out of sight while an older bubble makes room.
    bubble.hide();
    return bubble;
}

void ChatBubbles::pushCrowdBubble(const Node& bubble)
{
    const Node oldest = m_ChatList[1];
    m_ChatList = {bubble, m_ChatList[0]};
    m_ChatList[1].stopAllActions();
    if (!oldest)
        return ChatSetPosition();
    oldest.stopAllActions();
    oldest.run(leave());
    bubble.after(leaveTime, [this] { ChatSetPosition(); });
}

void ChatBubbles::ChatSetPosition()
{
    for (int slot = 1; const Node& bubble : m_ChatList) {
        // A notice hangs from its line, so that the older one stays below the banker's name and button.
        if (ChatType(bubble.tag()) == ChatType::RedPacket)
            bubble.setPosition(designCentre.x() - bubble.width() / 2, 500 + 60 * slot - bubble.height());
        else
            bubble.setPosition(30, 60 + 60 * slot);
        bubble.show();
        bubble.run(sequence(delay(10s - slot * 500ms), leave()));
        ++slot;
    }
}

void ChatBubbles::ShowSitDownChat(Seat seat, const QString& text)
{
    Weak<TalkBubble>& bubble = m_ChatSitList.at(seat.number - 1);
    if (!bubble) {
        const bool onTheLeft = seat.number <= seatCount / 2;
        bubble = m_host.add<TalkBubble>(m_services.stage,
                                        onTheLeft ? TalkBubble::Growth::Rightwards : TalkBubble::Growth::Leftwards);
        bubble->setPosition(TableCfg::ChatQIPao[seat.number]);
    }
    bubble->say(text);
}

void ChatBubbles::ShowSitDownImage(Seat seat, PulledFace face)
{
    const Face pulled = m_host.add<Face>(face.set, face.number);
    std::exchange(m_ImageSitList.at(seat.number - 1), pulled).remove();
    pulled.setPosition(TableCfg::sitUserPoint[seat.number]);
    pulled.setZOrder(faceDepth);
    pulled.run(sequence(delay(2500ms), removeSelf()));
}

void ChatBubbles::RedBag() const
{
    m_services.sound.playSound("bairen/sound_hongbao");
    m_services.sound.playSound("bairen/sound_fahongbao");
    const bool inEnglish = m_services.config.language == Language::English;
    const auto fountain = m_host.add<Particles>(ParticleBurst{.picture = inEnglish ? "icon/red_packet" : "icon/coin",
                                                              .count = 44,
                                                              .size = 96,
                                                              .life = 1500ms,
                                                              .emission = 1500ms,
                                                              .speed = 1500,
                                                              .spread = 24,
                                                              .gravity = -1500});
    fountain.setName("redBag");
    fountain.setScale(0.5);
    fountain.setPosition(310, 50);
    fountain.setZOrder(TableCfg::AnimationZorder);
}

void ChatBubbles::RedGold() const
{
    m_services.sound.playSound("bairen/sound_hongbao");
    GoldAnimation(m_services.stage.runningScene().node(), m_services.sound);
}

} // namespace quorvel::hundreds
