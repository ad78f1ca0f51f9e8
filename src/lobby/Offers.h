// What the lobby offers without a tap: the offers of the day, the calendar and VIP rewards, and a new player's gifts.
#pragma once

#include "base/Json.h"
#include "lobby/Rules.h"
#include "routes/Vip.h"
#include "stage/Node.h"

namespace quorvel {

class HallScene;
struct Services;

class Offers : public Lifetime {
public:
    Offers(HallScene& hall, Owner visit);

    // The Facebook or LINE gift of a new registration, queued while the lobby is built.
    void thirdRegistLayer();
    void listen();
    // The handlers that answer what other screens ask, set at every entry.
    void initResponse();

    // The two starts of a visit.
    void addMoreMoney();
    void sendCalSignRedDot();

    void sendInviteActiveTips();
    void carousel();
    void createRegistLayerNormal();
    void createCalendarSignView();

    // The buttons of the top bar.
    void askActivities();
    void askNovice();
    void askOffer();
    // The VIP login reward of a valid VIP, which the sign-in asks for too; the tasks ask whatever the local record
    // says, and the server decides.
    void sendLoginVip();
    void askLoginVip();

private:
    void showOffer(std::optional<Offer> offer);
    void onCalendarCheck(const lobby::CalendarCheck& check, void (Offers::*next)());
    void sendCalSignSVipRedDot();
    void showVipLogin(const VipLoginReward& reward);
    void showFirstAboutCalendar();
    void afterNormalGift(const RegAward& gift);
    void slideCarousel(int cycle);

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
};

} // namespace quorvel
