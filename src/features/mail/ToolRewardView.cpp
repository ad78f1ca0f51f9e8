/*
 * Shows the items of a claim one popup at a time. showClaim puts them in the session's chain and
 * opens the first; onShow takes the shown item off the front, and clear opens the next until the
 * chain is empty.
 */
#include "features/mail/ToolRewardView.h"

#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {
namespace {

constexpr double haloDegreesPerSecond = 60;
constexpr double frameStartScale = 0.1;
constexpr Millis frameGrowth = 300ms;
const QString coin = "common/icon_coin_3.png";

} // namespace

ToolRewardView::ToolRewardView(Services& services) : Dialog(services, "JiangView"), m_services(services)
{
    m_tool.setPicture(coin);
    m_frame.setAnchor(anchor::centre);
    m_frame.setPosition(640, 360);
    find("Button_close").onTap([this] { clearDialog(); });
}

// Entering again while the halo still turns must not add a second turn, which would double its
// speed.
void ToolRewardView::onEnter()
{
    if (const Node halo = find("Image_bg1"); !halo.hasActions())
        halo.run(repeatForever(rotateBy(1s, haloDegreesPerSecond)));
}

void ToolRewardView::showClaim(Services& services, std::vector<RewardItem> items)
{
    // A claim's items replace those still waiting, even when it gave none.
    const std::shared_ptr<RewardChain>& chain = services.rewardChain;
    // The first item goes in too, because onShow removes the front. With A, B and C, the popup of
    // A leaves B and C, and closing it opens B.
    chain->items.assign(items.begin(), items.end());
    if (!items.empty())
        services.dialogs.showDialog(routes::ToolReward, {.config = items.front(), .chain = chain});
}

void ToolRewardView::onShow(const ToolRewardData& data)
{
    m_chain = data.chain;
    // This item is shown now: the chain keeps only those behind it.
    if (m_chain && !m_chain->items.empty())
        m_chain->items.pop_front();
    m_services.sound.playSound("sound_tool");
    m_frame.stopAllActions();
    m_frame.setScale(frameStartScale);
    m_frame.run(scaleTo(frameGrowth, 1));
    m_tool.setPicture(coin);
    if (!data.config.prop_img.isEmpty())
        m_services.heads.download(m_services.addresses().reward + data.config.prop_img, m_tool);
    // The bare count in the digit font, beside the layout's multiplication sign.
    m_number.setText(QString::number(data.config.prop_num));
    const Node sign = find("Image_x");
    // Taken after the text is set, since the width depends on it. A number centred at 700 and 80
    // wide starts at 660, so the sign's right edge stands at 648.
    const double left = m_number.position().x() - m_number.textSize().width() / 2;
    sign.setAnchor({1, 0.5});
    sign.setPosition(left - signGap, m_number.position().y());
}

void ToolRewardView::clear()
{
    // The popup lets go of the chain before the next one opens, so clearing it twice does not open
    // two.
    const std::shared_ptr<RewardChain> chain = std::exchange(m_chain, {});
    if (chain && !chain->items.empty())
        m_services.dialogs.showDialog(routes::ToolReward, {.config = chain->items.front(), .chain = chain});
}

} // namespace quorvel
