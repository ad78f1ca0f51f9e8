/*
 * Switches the page between two sets of faces and rebuilds the scrolling grid for the chosen one,
 * in three columns filled row by row. m_set remembers what is shown, so the grid is built at the
 * first prepare and again only when the set changes. A tapped face reports its set and its number,
 * counted from 1.
 */
#include "table/FacePage.h"

#include "core/CoreServices.h"
#include "ui/VipMarks.h"

namespace quorvel {

namespace {

constexpr int columns = 3;
constexpr double pitch = 140;

} // namespace

FacePage::FacePage(const Node& page, const CoreServices& core, Listeners listeners)
    : m_page(page), m_core(core), m_listeners(std::move(listeners))
{
    page.find("Button_standard").onTap([this] { showSet(FaceSet::Standard); });
    page.find("Button_vip").onTap([this] { showSet(FaceSet::Vip); });
    page.find("Button_vipShop").onTap(m_listeners.shopWanted);
}

void FacePage::prepare()
{
    if (!m_set)
        showSet(FaceSet::Standard);
}

void FacePage::showSet(FaceSet set)
{
    if (std::exchange(m_set, set) == set)
        return;
    const bool vip = set == FaceSet::Vip;
    m_page.find<Button>("Button_standard")
        .setFace(vip ? "chat/common/zjh_img_chat9.png" : "chat/common/zjh_img_chat8.png");
    m_page.find<Button>("Button_vip").setFace(vip ? "chat/common/zjh_img_chat7.png" : "chat/common/zjh_img_chat11.png");
    m_page.find("Image_vipmeng").setVisible(vip && getVipLevel(m_core.userInfo.vip) <= 0);

    const auto grid = m_page.find<ScrollView>("ScrollView_face");
    const double height = std::max(grid.height(), faceCount(set) / columns * pitch);
    grid.content().removeAllChildren();
    grid.setContentSize({grid.width(), height});
    grid.scrollToStart();
    for (int index = 0; index < faceCount(set); ++index) {
        const Picture face = grid.content().add<Picture>(facePicture(set, index + 1));
        face.setName(QString("face%1").arg(index + 1));
        // Rows are counted down from the top of the content: index 4, the middle of the second
        // row, lies at x 220 and 195 below the top.
        face.setPosition(pitch * (index % columns + 1) - 60, height - pitch * (index / columns) - 55);
        face.onTap([this, set, index] { m_listeners.chosen(set, index + 1); });
    }
}

} // namespace quorvel
