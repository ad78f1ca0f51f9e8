#include "features/sign/CalSignTreasureView.h"

#include "services/Services.h"
#include "stage/Action.h"

namespace quorvel {
namespace {

constexpr double haloDegreesPerSecond = 60;
constexpr double frameStartScale = 0.1;
constexpr Millis frameGrowth = 300ms;
constexpr double boxScale = 1.8;

} // namespace

CalSignTreasureView::CalSignTreasureView(Services& services) : Dialog(services, "JiangView"), m_services(services)
{
    for (const char* name : {"Button_close", "AtlasLabel_num", "Image_x"})
        find(name).hide();
    // The popup's title tag has no place here.
    m_frame.set("caption", QString());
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
