#include "features/sign/CalSignTreasureView.h"

#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {
namespace {

constexpr double haloDegreesPerSecond = 60;
constexpr double frameStartScale = 0.1;
constexpr Millis frameGrowth = 300ms;
constexpr double boxScale = 1.8;
constexpr int tipSize = 28;
const QColor tipInk(0xff, 0xd9, 0x5e);
constexpr double tipMargin = 40;
// Up from the frame's foot, in the middle of the band under the box.
constexpr double tipHeight = 54;

} // namespace

CalSignTreasureView::CalSignTreasureView(Services& services) : Dialog(services, "JiangView"), m_services(services)
{
    for (const char* name : {"Button_close", "AtlasLabel_num", "Image_x"})
        find(name).hide();
    // The popup's reward title has no place before the box is open: the frame names the box instead, and a line
    // under it says how it opens, where the popup's button would stand.
    m_frame.set("caption", QString("cal_sign_treasure_title"));
    const Label tip = m_frame.add<Label>(m_services.texts("cal_sign_treasure_tip"), tipSize, tipInk);
    tip.setName("txtTreasureTip");
    tip.setFitWidth(m_frame.width() - 2 * tipMargin);
    tip.setAnchor(anchor::centre);
    tip.setPosition(m_frame.width() / 2, tipHeight);
    const Node halo = find("Image_bg1");
    halo.setScale(haloScale);
    m_box.setPicture("calendarSign/iconTreasureBox.png");
    // The box is the one thing to tap: it fills the frame.
    m_box.setScale(boxScale);
    m_box.onTap([this] { clearDialog(); });
}

void CalSignTreasureView::onEnter()
{
    if (const Node halo = find("Image_bg1"); !halo.hasActions())
        halo.run(repeatForever(rotateBy(1s, haloDegreesPerSecond)));
}

void CalSignTreasureView::onShow(const RefreshData& data)
{
    m_refreshCb = data.refreshCb;
    m_frame.stopAllActions();
    m_frame.setScale(frameStartScale);
    m_frame.run(scaleTo(frameGrowth, 1));
}

void CalSignTreasureView::clear()
{
    if (const Callback refresh = std::exchange(m_refreshCb, {}))
        refresh();
}

} // namespace quorvel
