// The end of the tutorial's hand: the one-time reward, its toast and coin rain, and the end panel.
#include "features/tutorial/GuideEndView.h"
#include "features/tutorial/GuideScene.h"

#include "core/Events.h"
#include "routes/Rewards.h"
#include "ui/Rain.h"
#include "wire/common_php.pb.h"

namespace quorvel {
namespace {

constexpr Millis endAfterWin = 1s;
// A first-time player whose claim has no answer by then still gets the panel and a way out.
constexpr Millis claimPatience = 20s;
constexpr int endDepth = 100;

// The bare form, whose action is not its first pair.
Query claimQuery()
{
    Query query;
    query.add("scmd", 43).add("act", "user.newguide");
    return query;
}

} // namespace

void GuideScene::GameEnd()
{
    m_services.clock.after(this, endAfterWin, [this] {
        // The reward is asked for once a scene: every ending of the claim shows the end panel.
        if (m_services.userInfo.newguide || m_endView) {
            showEnd(EndKind::NoReward);
            return;
        }
        // A reward that comes after the claim gave up is still announced.
        m_services.link.listen<common_php_pb::Newguide>(this, CMD::SERVER_GUIDE,
                                                        [this](const common_php_pb::Newguide& reply) {
                                                            if (const auto reward = TutorialReward::decode(reply))
                                                                ActionList(*reward);
                                                        });
        m_request.askBare<TutorialReward>(
            CMD::SERVER_GUIDE, claimQuery(), [this](const TutorialReward& reward) { ActionList(reward); },
            {.changes = true, .overlay = false, .timeOut = claimPatience, .onFailure = [this] {
                 showEnd(EndKind::NoReward);
             }});
    });
}

void GuideScene::ActionList(const TutorialReward& reward)
{
    if (reward.gold <= 0) {
        showEnd(EndKind::NoReward);
        return;
    }
    m_services.userInfo.newguide = true;
    const Chips gold = reward.gold;
    // The panel, the toast and the rain come together, and nothing stands over the panel's two ways on; the balance
    // follows from the server.
    showEnd(EndKind::Reward);
    m_services.ui.showToast(m_services.texts("get_chips", m_services.formats.number_format(gold)), UiMgr::top);
    Gold();
}

void GuideScene::showEnd(EndKind kind)
{
    if (m_endView)
        return;
    m_endView = m_widget.add<GuideEndView>(m_services, GuideEndData{.id = kind});
    m_endView->setZOrder(endDepth);
    // The hand was played for show: from its end the own seat holds what the server says the player has, and follows
    // it, so a reward shows there as soon as the server has credited it.
    showOwnBalance(m_services.userInfo.money);
    m_services.events.addEventListener(Events::userinfo, this,
                                       [this](const UserInfo& user) { showOwnBalance(user.money); });
}

void GuideScene::showOwnBalance(Chips money)
{
    m_money[ownView] = money;
    if (const auto& widget = m_seats[ownView])
        widget->updateJiFen(money);
}

void GuideScene::Gold()
{
    m_rain.remove();
    m_rain = GoldAnimation(m_widget, m_services.sound);
}

} // namespace quorvel
