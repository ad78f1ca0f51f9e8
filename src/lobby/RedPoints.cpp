/*
 * Shows and hides the lobby's red points from three sources: answers to requests, events, and the
 * check for a new version at the start. Friend news gathers in one record fed by chats, requests
 * and events, and the friend point follows that record's flag. The entries counted for the More
 * button keep a flag each, from which the button's own point is worked out again after a change.
 * The remaining points keep no state here beyond whether their node is visible.
 */
#include "lobby/RedPoints.h"
#include "routes/Read.h"

#include "core/Events.h"
#include "lobby/HallScene.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Mail.h"
#include "services/Services.h"

namespace quorvel {

using namespace lobby;

RedPoints::RedPoints(HallScene& hall, Owner visit)
    : Lifetime(hall), m_hall(hall), m_services(hall.services()), m_visit(visit)
{
    // Every point starts hidden, whatever the layout says, and waits for its answer or event.
    for (const char* path :
         {"btnFriend/imgRed", "btnExchange/imgRed", "btnMail/imgRed", "btnTask/imgRed", "btnMore/imgRed",
          "btnFeedback/imgRed", "btnInviteActive/imgRed", "btnPnlActivity/imgRed", "btnSetting/imgRed"})
        show(path, false);
    // The one point known without asking; it counts towards the More button, hence the refresh
    // after it.
    m_moreRedList.setting = m_services.config.hasNewVersion();
    show("btnSetting/imgRed", m_moreRedList.setting);
    refreshMoreRed();
}

void RedPoints::listen()
{
    EventMgr& events = m_services.events;
    // An incoming line is offered to the chat first and then to the friend list. It becomes
    // red-point news only if neither takes it, so a line shown elsewhere doesn't light the point.
    events.addEventListener(Events::FriendTips, &m_hall, [this](const TalkLine& line) {
        bool taken = false;
        m_services.friends.chatLine.notify(line, taken);
        if (!taken)
            m_services.friends.listLine.notify(line, taken);
        if (taken)
            return;
        m_friends.talk(line.uid);
        showFriends();
    });
    events.addEventListener(Events::SQFriendTips, &m_hall, [this](const FriendRecord& request) {
        // With the friends dialog open the request is not recorded here, and the point stays as it
        // is.
        if (m_services.dialogs.isDialogExist(routes::FriendView))
            return;
        m_friends.request(request);
        showFriends();
    });
    events.addEventListener(Events::feedbackRedPoint, &m_hall,
                            [this](bool news) { moreNews("btnFeedback", m_moreRedList.feedback, news); });
    events.addEventListener(Events::exchange, &m_hall, [this](bool grew) { show("btnExchange/imgRed", grew); });
}

void RedPoints::sendEmail()
{
    m_hall.request().read<MailCount>(CMD::CLIENT_EMAIL_NEW, Query("mail.mailCnt").add("scmd", 115),
                                     [this](const MailCount& count) {
                                         // The counts are kept in the user info as well as shown;
                                         // the point needs only one of them above 0.
                                         m_services.userInfo.msgCnt = count.letters;
                                         m_services.userInfo.noticeCnt = count.notices;
                                         show("btnMail/imgRed", count.letters > 0 || count.notices > 0);
                                     });
}

void RedPoints::sendActive()
{
    m_hall.request().read<ActivityCount>(
        CMD::CLIENT_ACTIVE_NEW, Query("act.getCnt"),
        [this](const ActivityCount& news) { show("btnPnlActivity/imgRed", news.count > 0); },
        {.whenDown = WhenDown::Toast});
}

void RedPoints::sendTask()
{
    m_hall.request().read<TaskNews>(CMD::CLIENT_TASK_TIP, Query("task.haveReward"),
                                    [this](const TaskNews& news) { show("btnTask/imgRed", news.waiting); });
}

void RedPoints::sendFriendTips()
{
    m_hall.request().read<UnreadChats>(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"),
                                       [this](const UnreadChats& chats) {
                                           // A refused answer is passed on as no list, which
                                           // differs from an empty one: it keeps the talks already
                                           // held, while an empty list replaces them.
                                           m_friends.chatList(chats.refused ? std::nullopt : std::optional(chats.uids));
                                           showFriends();
                                       });
}

void RedPoints::sendQingQiuReq()
{
    const Query query = Query::toPath("get_add_friend_req_list.app").add("uid", m_services.userInfo.uid);
    m_hall.request().read<FriendRequestList>(CMD::CLIENT_GETSTRANGER_SQ, query, [this](const FriendRequestList& list) {
        m_friends.requestList(list);
        showFriends();
    });
}

void RedPoints::getFeedBackRecord()
{
    m_hall.request().read<FeedbackNews>(CMD::FEEDBACK_RECORD, Query("user.getFeedBack"),
                                        [this](const FeedbackNews& news) {
                                            // Only news is acted on. An answer without any leaves
                                            // a point that an event has lit.
                                            if (news.news)
                                                moreNews("btnFeedback", m_moreRedList.feedback, true);
                                        },
                                        {.whenDown = WhenDown::Toast});
}

void RedPoints::sendInvActRedDotTips()
{
    m_hall.request().read<Outcome>(CMD::CLIENT_INV_ACT_HALL_RED_DOT, Query("invitescore.getNodeStatus"),
                                   [this](const Outcome& reply) {
                                       // The reply's code is the whole answer: codeOk means news,
                                       // another code means none.
                                       moreNews("btnInviteActive", m_moreRedList.inviteActive, reply.code == codeOk);
                                   });
}

// Moves the talks out and counts the requests, which empties both lists in the record. A second
// call straight after returns no talks and 0 requests.
FriendData RedPoints::takeFriendNews()
{
    auto [talks, requests] = m_friends.take();
    return {.talks = std::move(talks), .requests = int(requests.size())};
}

bool RedPoints::isExchangeShown() const
{
    // No field holds this state, so it is read back from the node.
    return m_hall.find("btnExchange/imgRed").isVisible();
}

bool RedPoints::isFeedbackShown() const
{
    return m_moreRedList.feedback;
}

void RedPoints::show(const QString& path, bool shown) const
{
    m_hall.widget().find(path).setVisible(shown);
}

void RedPoints::refreshMoreRed() const
{
    show("btnMore/imgRed", m_moreRedList.any());
}

void RedPoints::showMorePanel(bool shown) const
{
    m_hall.find("pnlMore").setVisible(shown);
}

// The flag comes in as a reference to a member of m_moreRedList and must be written before
// refreshMoreRed(), which reads them together.
void RedPoints::moreNews(const QString& button, bool& shown, bool news)
{
    showMorePanel(news);
    show(button + "/imgRed", news);
    shown = news;
    refreshMoreRed();
}

} // namespace quorvel
