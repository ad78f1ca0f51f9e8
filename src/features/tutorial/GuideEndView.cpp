/*
 * Fills the end panel from the GuideEndData it is given: the title picture changes when no reward
 * came, and the two tap targets lead to a request for a real game or back into the tutorial scene.
 */
#include "features/tutorial/GuideEndView.h"

#include "routes/Scenes.h"
#include "services/Services.h"
#include "stage/Widgets.h"

namespace quorvel {
namespace {

constexpr int classicVariant = 1;
constexpr int firstLevel = 1;

} // namespace

GuideEndView::GuideEndView(Services& services, const GuideEndData& data)
    : View(services.stage, "GuideEnd"), m_services(services), m_data(data)
{
    setName("GuideEndView");
    if (m_data.id == EndKind::NoReward)
        find<Picture>("Image_3").setPicture("Guide/Guide_img_title2.png");
    // The join reply replaces the scene; while it waits, the entry's overlay takes the taps.
    find("Button_game").onTap([this] {
        m_services.sound.playSound("sound_hall_click");
        m_services.functions.EnterGameReq(GameID::ZJH, classicVariant, firstLevel);
    });
    find("Panel_7").onTap([this] {
        m_services.sound.playSound("sound_hall_click");
        m_services.app.enterScene(routes::GuideScene);
    });
    const Node caption = find("Panel_7/Label_des");
    const Node underline = find("Panel_7/Image_5");
    // An underline without width would make the scale divide by zero. A caption 120 wide over an
    // underline of 60 gives a horizontal scale of 2.
    if (underline.width() > 0)
        underline.setScale(caption.width() / underline.width(), 1);
}

} // namespace quorvel
