/*
 * Sorts each push by its event number and turns it into a marquee text, an event, a dialog or a
 * fresh request. Shared user state is changed before the event that announces it goes out. Several
 * cases depend on where the player is, and some pushes are simply dropped outside the lobby.
 */
#include "services/HallBroadcasts.h"

#include "routes/Friends.h"
#include "routes/Read.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/BroadcastTexts.h"
#include "services/Services.h"
#include "wire/HallEvent.h"

namespace quorvel {
namespace {

constexpr Millis secondShowing = 300s;

} // namespace

void HallBroadcasts::onSocketHallBroadCast(const Json& broadcast)
{
    const Json ext = broadcast["ext"];
    switch (HallEvent(broadcast["event"].intOr(0))) {
    case HallEvent::Invitation:
        m_tableEntry.onInvitation(ext);
        break;
    case HallEvent::BalanceChanged:
        // The push itself carries nothing that is read here; the new balance comes with the reply
        // to this request.
        m_services.functions.getUserInfo();
        break;
    case HallEvent::NewMail:
        m_services.log.d("New mail");
        break;
    case HallEvent::Marquee:
        onNotice(ext, broadcast["body"]);
        break;
    case HallEvent::FriendChat:
        // A line that names no writer goes to no chat.
        if (const auto line = TalkLine::decode(ext); line && line->uid != 0)
            m_services.events.dispatchEvent(Events::FriendTips, *line);
        break;
    case HallEvent::FriendRequest:
        if (const auto request = FriendRecord::decode(broadcast["req"]); request && m_services.isInLobby())
            m_services.events.dispatchEvent(Events::SQFriendTips, *request);
        break;
    case HallEvent::VipExpired:
        onVipExpired();
        break;
    case HallEvent::FeedbackAnswered:
        if (m_services.isInLobby())
            m_services.events.dispatchEvent(Events::feedbackRedPoint, true);
        break;
    case HallEvent::Purchased:
        onPurchase(ext);
        break;
    case HallEvent::BigWin:
        m_marquee.add({bigWinText(ext, m_services.texts, m_services.formats)});
        break;
    case HallEvent::BigHand:
        // Without a text for this hand, nothing reaches the marquee.
        if (const auto text = bigHandText(m_services.userInfo.broadcastTextConfig, ext, m_services.formats))
            m_marquee.add({*text});
        break;
    }
}

void HallBroadcasts::onNotice(const Json& ext, const Json& body)
{
    QStringList texts;
    for (const Json& text : {ext["msg"], body["content"]}) {
        if (text.isSet())
            texts.append(textOf(text, bound::page));
    }
    // The content is appended after the message, so when it is set the list is not empty and its
    // last entry is the content. With message A, content B and num 2, A and B are queued now and B
    // alone again after 300 seconds.
    if (body["content"].isSet() && body["num"].integer() == 2)
        m_services.clock.after(this, secondShowing, [this, text = texts.last()] { m_marquee.add({text}); });
    m_marquee.add(texts);
}

void HallBroadcasts::onVipExpired()
{
    // Only the validity is cleared; the level stays in the record that the event carries.
    m_services.userInfo.vip.valid = 0;
    m_services.events.dispatchEvent(Events::vipinfo, m_services.userInfo.vip);
    // The place is checked when the button is pressed, not when the dialog opens, since the player
    // may have moved in between.
    const auto renew = [&services = m_services](auto) {
        if (services.isInLobby())
            services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
    };
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("VIP_Failure"), .btnList = TipsData::twoButtons(), .cbOk = renew});
}

void HallBroadcasts::onPurchase(const Json& ext)
{
    // Recorded wherever the player is, while the follow-up depends on the place: the lobby hears
    // the event and asks for the SVIP state again, and a table is told that its balance is out of
    // date.
    m_services.userInfo.isPay = 1;
    m_services.functions.trackPurchaseEvent(m_services.userInfo.uid, textOf(ext["price"], bound::figure),
                                            textOf(ext["name"], bound::title), textOf(ext["type"], bound::key));
    if (m_services.isInLobby()) {
        m_services.events.dispatchEvent(Events::isPay, true);
        m_services.hall({}).sendUserSVipInfo();
    } else if (m_services.isAtTable()) {
        m_services.lobby.balanceStale.notify();
    }
}

} // namespace quorvel
