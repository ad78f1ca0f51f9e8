// The end of the tutorial's hand: the one-time reward, its toast and coin rain, and the end panel.
#include "features/tutorial/GuideEndView.h"
#include "features/tutorial/GuideScene.h"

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
        if (m_services.userInfo.newguide || m_rewardAsked) {
            showEnd(1);
            return;
        }
        m_rewardAsked = true;
        // No time-out of the request itself: a reward that comes late is still announced.
        const bool sent = m_request.askBare<common_php_pb::Newguide>(
            CMD::SERVER_GUIDE, claimQuery(), [this](const common_php_pb::Newguide& reply) { ActionList(reply); },
            {.overlay = false, .timeOut = std::nullopt, .onFailure = [this] { showEnd(1); }});
        if (sent)
            m_services.clock.after(this, claimPatience, [this] { showEnd(1); });
    });
}

void GuideScene::ActionList(const common_php_pb::Newguide& reply)
{
    if (reply.gold() <= 0) {
        showEnd(1);
        return;
    }
    m_services.userInfo.newguide = true;
    showEnd(2);
    m_services.ui.showToast(m_services.texts("get_chips", m_services.formats.number_format(Chips(reply.gold()))),
                            UiMgr::top);
    Gold();
}

void GuideScene::showEnd(int id)
{
    if (m_endView)
        return;
    m_endView = m_widget.add<GuideEndView>(m_services, GuideEndData{.id = id});
    m_endView->setZOrder(endDepth);
}

void GuideScene::Gold()
{
    m_rain.remove();
    m_rain = GoldAnimation(m_widget, m_services.sound);
}

} // namespace quorvel
