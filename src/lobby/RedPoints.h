// The lobby's red points: what asks for each, what shows and hides it, and the events that bring news.
#pragma once

#include "lobby/Rules.h"
#include "routes/Friends.h"
#include "stage/Node.h"

namespace quorvel {

class HallScene;
struct Services;

class RedPoints : public Lifetime {
public:
    RedPoints(HallScene& hall, Owner visit);

    void listen();

    void sendEmail();
    void sendActive();
    void sendTask();
    void sendFriendTips();
    void sendQingQiuReq();
    void getFeedBackRecord();
    void sendInvActRedDotTips();

    // For the friends dialog, which gets both lists; the point stays as it is.
    FriendData takeFriendNews();
    bool isExchangeShown() const;
    bool isFeedbackShown() const;

private:
    void show(const QString& path, bool shown) const;
    void showFriends() const { show("btnFriend/imgRed", m_friends.shown); }
    void refreshMoreRed() const;
    void showMorePanel(bool shown) const;
    // An entry of the More panel, whose news shows the panel and counts towards the More button's point.
    void moreNews(const QString& button, bool& shown, bool news);

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
    lobby::FriendNews m_friends;
    lobby::MoreNews m_moreRedList;
};

} // namespace quorvel
