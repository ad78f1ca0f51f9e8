/*
 * Brings up the lobby's gifts and offers, from the registration gift to the invite reward, and
 * runs the exchange button's moving pictures. Asks go through the hall's request object, and their
 * replies open dialogs, or show a toast or nothing when there is nothing to give. The calendar,
 * SVIP and VIP login checks form a chain in which a calendar step starts the next one only when it
 * finds no award. What must happen once is marked in the services' lobbyFlow, outside this object,
 * so a newly built lobby still knows it.
 */
#include "lobby/Offers.h"

#include "core/Events.h"
#include "lobby/HallScene.h"
#include "lobby/RegistReward.h"
#include "lobby/Rules.h"
#include "routes/Engagement.h"
#include "routes/Guide.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "services/ExchangeGuide.h"
#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {

using namespace lobby;

namespace {

// After the exchange guide's two.
enum QueueIndex { thirdGiftIndex = 3 };
constexpr Millis carouselRest = 2s;
constexpr Millis carouselSlide = 2s;
constexpr int carouselCycles = 4;
constexpr Millis carouselLinger = 1s;

} // namespace

Offers::Offers(HallScene& hall, Owner visit) : Lifetime(hall), m_hall(hall), m_services(hall.services()), m_visit(visit)
{
    m_services.ui.onClick(m_hall.find("bgTop/btnPnlActivity"), [this] { askActivities(); });
    m_services.ui.onClick(m_hall.find("bgTop/btnPnlNoviceTrain"), [this] { askNovice(); });
    m_services.ui.onClick(m_hall.find("bgTop/btnPnlSpecialActivity"), [this] { askOffer(); });
    const UserInfo& user = m_services.userInfo;
    m_hall.find("bgTop/btnPnlNoviceTrain").setVisible(user.registerDays < user.trainDays);
    m_hall.find("btnExchange/animBg").hide();
}

// Runs whenever a lobby is built, and the mark in lobbyFlow lets the gift through once. A guest is
// marked as well but gets nothing here: this path pays regAward[1] to other login types, while
// createRegistLayerNormal uses regAward[0]. set is a reference, so assigning to it changes the
// shared mark.
void Offers::thirdRegistLayer()
{
    const UserInfo& user = m_services.userInfo;
    bool& set = m_services.lobbyFlow.registrationGiftSet;
    if (!user.register_ || set)
        return;
    set = true;
    if (user.loginType == LoginType::Guest)
        return;
    const auto gift = m_hall.add<RegistReward>(
        m_services, RegistRewardConfig{
                        .loginType = user.loginType,
                        .regReward = user.regAward[1],
                        .closeCallBack = [&queue = m_services.queue] { queue.removeDialog(thirdGiftIndex); },
                    });
    // Must be the index that closeCallBack removes, or the queue would go on holding a gift that
    // has been closed.
    m_services.queue.addToDialogMgr(gift.node(), thirdGiftIndex);
}

void Offers::listen()
{
    m_services.events.addEventListener(Events::isPay, &m_hall, [this](bool) { m_hall.showOfferPictures(); });
    m_services.events.addEventListener(Events::showCalendar, &m_hall, [this] { sendCalSignRedDot(); });
}

void Offers::initResponse()
{
    // The sign-in and the newcomer tasks ask for the VIP login reward too.
    m_services.link.listen<VipLoginReward>(m_visit, CMD::CLIENT_LOGIN_VIP,
                                           [this](const VipLoginReward& reward) { showVipLogin(reward); });
    m_services.link.listen<OfferReply>(m_visit, CMD::FIRST_PAY_AND_DAILY,
                                       [this](const OfferReply& reply) { showOffer(reply.offer); });
}

void Offers::addMoreMoney()
{
    // dayStart in HallScene::onEnter takes this value as input. It is zeroed before the ask, so a
    // failed or empty reply does not bring the old value back.
    m_services.userInfo.first = 0;
    askOffer();
}

void Offers::askOffer()
{
    m_hall.request().read<OfferReply>(CMD::FIRST_PAY_AND_DAILY, Query("pay.quickPay").add("qtype", 1),
                                      [this](const OfferReply& reply) { showOffer(reply.offer); });
}

// The offer's button stays hidden while its dialog is open, and closeCallBack shows it again.
// isPay picks the dialog: 0 opens FirstPay, any other value DailySpecials. Without an offer only a
// toast appears and the button is left as it was.
void Offers::showOffer(std::optional<Offer> data)
{
    if (!data)
        return m_services.ui.showToast(m_services.texts("come_back_tomorrow"));
    const Node button = m_hall.find("bgTop/btnPnlSpecialActivity");
    button.hide();
    const OfferData offer{.data = std::move(*data), .closeCallBack = [button] { button.show(); }};
    // An offer that cannot open keeps nothing hidden.
    if (!m_services.dialogs.showDialog(m_services.userInfo.isPay == 0 ? routes::FirstPay : routes::DailySpecials,
                                       offer))
        button.show();
}

void Offers::sendCalSignRedDot()
{
    m_hall.request().read<CalendarCheck>(
        CMD::CLIENT_CAL_SIGN_HALL_DAILY, Query("monthsign.checkAward"),
        [this](const CalendarCheck& check) { onCalendarCheck(check, &Offers::sendCalSignSVipRedDot); });
}

void Offers::sendCalSignSVipRedDot()
{
    m_hall.request().read<CalendarCheck>(
        CMD::CLIENT_CAL_SIGN_HALL_SVIP, Query("svip.checkAward"),
        [this](const CalendarCheck& check) { onCalendarCheck(check, &Offers::sendLoginVip); });
}

// Shared by both calendar checks, with next as the step for the case of no award. An award ends
// the chain here, even if the calendar was opened before or the guide is still running, and then
// nothing is shown. Once the calendar does open, its refresh callback leads on to the VIP login
// reward.
void Offers::onCalendarCheck(const CalendarCheck& check, void (Offers::*next)())
{
    if (!check.haveAward)
        return (this->*next)();
    const Onboarding* guide = m_services.guide.get();
    if (!m_services.lobbyFlow.calendarOpened && (!guide || guide->isFinish()))
        showFirstAboutCalendar();
}

void Offers::sendLoginVip()
{
    const Vip& vip = m_services.userInfo.vip;
    if (vip.valid == 1 && vip.level.value_or(0) > 0)
        askLoginVip();
}

void Offers::askLoginVip()
{
    m_hall.request().read<VipLoginReward>(CMD::CLIENT_LOGIN_VIP, Query("user.vipLogin"),
                                          [this](const VipLoginReward& reward) { showVipLogin(reward); });
}

void Offers::showVipLogin(const VipLoginReward& reward)
{
    if (reward.gold > 0)
        m_services.dialogs.showDialog(routes::VipLoginLayer, std::optional(reward));
}

void Offers::showFirstAboutCalendar()
{
    m_services.lobbyFlow.calendarOpened = true;
    m_services.dialogs.showSubDialog(m_hall, routes::CalendarSignView,
                                     {.refreshCb = m_hall.owner().guard([this] { sendLoginVip(); })});
}

void Offers::sendInviteActiveTips()
{
    // The newcomer's reward is paid by this very ask: a refresh while one is owed asks nothing.
    const bool first = !m_newcomerReward.onItsWay();
    m_newcomerReward.send(true, [&] {
        // The balance must be noted ahead of the ask that pays, since askWhetherPaid compares with
        // it. first was read before send could alter the state, so a reward already under way
        // keeps the balance noted for it.
        if (first)
            m_balance.before(m_hall.request());
        return m_hall.request().change<BindReward>(CMD::CLIENT_INV_ACT_BIND_ID_REWARD,
                                                   Query("invitescore.getNewReward"),
                                                   [this](const BindReward& bind) {
                                                       m_newcomerReward.answered();
                                                       showInviteReward(bind.reward);
                                                   },
                                                   {.hold = Held::none(), .onFailure = m_newcomerReward.unanswered()});
    });
}

// Decides by the balance when the reward's own answer never came. From 5000 before to 5200 after,
// m_gained is 200 and told gets true; an unchanged or lower balance gives false. m_gained is set
// first, so that whatever told sets off can read it.
void Offers::askWhetherPaid(std::function<void(bool went)> told)
{
    m_balance.after(m_hall.request(), [this, told = std::move(told)](Chips before, Chips after) {
        m_gained = after - before;
        told(after > before);
    });
}

void Offers::showInviteReward(const InviteReward& reward)
{
    if (!reward.isEmpty())
        m_services.dialogs.showDialog(routes::InviteActiveRewardView, {.rsp = reward});
}

void Offers::askActivities()
{
    if (!m_services.switches.isActivity())
        return m_services.ui.showToast(m_services.texts("activety_Wait"));
    m_hall.request().read<ActivityList>(CMD::CLIENT_ACTIVE_GET, Query("act.getlist"),
                                        [this](const ActivityList& list) {
                                            // Entries that do not read count as none.
                                            if (list.activities.empty())
                                                return m_services.ui.showToast(m_services.texts("activety_Wait"));
                                            m_services.dialogs.showSubDialog(m_hall, routes::ActiveLayer,
                                                                             list.activities);
                                        },
                                        {.overlay = true});
}

void Offers::askNovice()
{
    m_hall.request().read<NoviceReply>(CMD::NOVICE_GETLIST, Query("novice.getList"), [this](const NoviceReply& reply) {
        if (reply.notNovice)
            return m_services.ui.showToast(m_services.texts("not_novice"));
        m_services.dialogs.showDialog(routes::NoviceLayer, reply.list);
    });
}

// --- A new player's gifts

void Offers::createRegistLayerNormal()
{
    const RegAward gift = m_services.userInfo.regAward[0];
    m_hall.add<RegistReward>(m_services,
                             RegistRewardConfig{
                                 .loginType = LoginType::Guest,
                                 .regReward = gift,
                                 .closeCallBack = m_hall.owner().guard([this, gift] { afterNormalGift(gift); }),
                             });
    // The guide is looked up when this callback runs, not now, and may be absent.
    m_services.queue.endCallback(m_hall, [&services = m_services] {
        if (services.guide)
            services.guide->continueGuide();
    });
}

void Offers::afterNormalGift(const RegAward& gift)
{
    // A gift without points queues no guide. The guide is queued before dealDiaLog runs, so the
    // queue already holds it by then.
    if (const auto points = giftPoints(gift))
        queueExchangeGuide(m_services, {.type = 1, .t1 = QString::number(*points)});
    m_services.queue.dealDiaLog();
}

void Offers::createCalendarSignView()
{
    m_services.dialogs.showDialog(routes::CalendarSignView);
}

// --- The exchange button's carousel

void Offers::carousel()
{
    if (m_services.userInfo.exchangeIcon != 1 || !m_services.switches.isExchange())
        return;
    m_hall.find("btnExchange/animBg").show();
    const Node panel = m_hall.find("btnExchange/pnlItemBg");
    const Node first = panel.find("img1");
    const Node second = panel.find("img2");
    // The sequence on the first picture drives the whole loop, so stopping its actions ends an
    // earlier run. With a panel of 100 and a second picture of 40, the first starts at 50 and the
    // second at 120, just past the right edge.
    first.stopAllActions();
    first.setX(panel.width() / 2);
    second.setX(panel.width() + second.width() / 2);
    slideCarousel(0);
}

// Plays one cycle and calls itself for the next. A cycle has two rests and two slides of 2 s, so 8
// s; cycles 0 to 3 take 32 s, and at 4 the background is hidden after one more second.
void Offers::slideCarousel(int cycle)
{
    const Node animBg = m_hall.find("btnExchange/animBg");
    const Node panel = m_hall.find("btnExchange/pnlItemBg");
    const Node first = panel.find("img1");
    const Node second = panel.find("img2");
    if (cycle == carouselCycles)
        return animBg.after(carouselLinger, [animBg] { animBg.hide(); });
    const double width = panel.width();
    // A slide crosses the pill in two seconds, which the ambient rate draws as smoothly, on the beat of the lobby's
    // other motion rather than on frames of its own.
    const auto slide = [](Point to) { return unhurried(moveTo(carouselSlide, to)); };
    first.run(sequence(delay(carouselRest), call([=] {
                           // The cycle before left the second picture beyond the left edge, so it
                           // goes back to the right one before it slides in. Started here, its
                           // slide keeps step with the first picture's, which follows in the
                           // sequence.
                           second.setX(width + second.width() / 2);
                           second.run(slide({width / 2, second.position().y()}));
                       }),
                       slide({-first.width() / 2, first.position().y()}),
                       call([=] { first.setX(width + first.width() / 2); }), delay(carouselRest), call([=] {
                           second.setX(width / 2);
                           second.run(slide({-second.width() / 2, second.position().y()}));
                       }),
                       slide({width / 2, first.position().y()}), call([this, cycle] { slideCarousel(cycle + 1); })));
}

} // namespace quorvel
