// The end of the tutorial's hand: the one-time reward, its toast and coin rain, and the end panel.
#include "features/tutorial/GuideEndView.h"
#include "features/tutorial/GuideScene.h"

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
        m_request.change<TutorialReward>(
            CMD::SERVER_GUIDE, claimQuery(), [this](const TutorialReward& reward) { ActionList(reward); },
            {.hold = Held::none(), .timeOut = claimPatience, .onFailure = [this] { showEnd(EndKind::NoReward); }});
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
    // The panel, the toast and the rain come together, and nothing stands over the panel's two ways on. The toast
    // writes the plain number; the balance is the server's to tell.
    showEnd(EndKind::Reward, gold);
    m_services.ui.showToast(m_services.texts("get_chips", QString::number(gold)), UiMgr::top);
    Gold();
}

void GuideScene::showEnd(EndKind kind, Chips gold)
{
    if (m_endView)
        return;
    // The seats keep the balances of the hand played for show.
    m_endView = m_widget.add<GuideEndView>(m_services, GuideEndData{.id = kind, .gold = gold});
    m_endView->setZOrder(endDepth);
}

void GuideScene::Gold()
{
    m_rain.remove();
    m_rain = GoldAnimation(m_widget, m_services.sound);
}

} // namespace quorvel
