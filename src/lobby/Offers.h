// What the lobby offers without a tap: the offers of the day, the calendar and VIP rewards, and a new player's gifts.
#pragma once

#include "base/Json.h"
#include "lobby/Rules.h"
#include "routes/Vip.h"
#include "services/BalanceAround.h"
#include "services/Unsettled.h"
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
    // A newcomer's reward whose answer never came was paid if the balance, read after it, is above the one just
    // before it.
    void askWhetherPaid(std::function<void(bool went)> told);
    void showInviteReward(const InviteReward& reward);
    void slideCarousel(int cycle);

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
    BalanceAround m_balance{m_services, this};
    // What the balance gained across an ask that ended without its answer.
    Chips m_gained = 0;
    // The newcomer's reward asked for, and an ask whose answer never came: it is not asked for again until the
    // balance says whether it was paid.
    Unsettled<bool> m_newcomerReward{m_services, this, [this](bool, auto told) { askWhetherPaid(std::move(told)); },
                                     [this](bool, bool went) {
                                         if (went)
                                             showInviteReward({.gold = m_gained});
                                     }};
};

} // namespace quorvel
