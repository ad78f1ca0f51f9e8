/*
 * Fills the three lists with help pictures in the constructor; after that a tab only changes which
 * list is visible. The tabs go to UiMgr as one group, and their callbacks lead to initlist, which
 * the constructor also calls for tab 1. The close button, the mask and the back key share close.
 */
#include "features/settings/HelpView.h"

#include "features/settings/HelpPages.h"
#include "services/Services.h"

namespace quorvel {

HelpView::HelpView(Services& services) : Dialog(services, "HelpLayer"), m_services(services)
{
    const Template item = find<Template>("Image_item");
    for (const HelpList& help : helpLists) {
        const ListView list = find<ListView>(lists[size_t(help.number - 1)]);
        for (const int page : help.pages) {
            // The row takes its height from the picture's own proportions: in a list 508 wide, a
            // picture of 1000 by 600 becomes 500 by 300. The lower bound of 1 avoids a division by
            // zero for a picture without width.
            const Picture picture(list.append(item).state());
            const QString name = helpPicture(help.number, page);
            picture.setPicture(name);
            const Size natural = services.stage.gallery().art(name).naturalSize;
            const double width = list.width() - 8;
            picture.setSize({width, natural.height() * width / std::max(natural.width(), 1.0)});
        }
    }
    std::vector<TabRecord> group;
    for (int tag = 1; tag <= 3; ++tag) {
        const Node tab = find(tabs[size_t(tag - 1)]);
        group.push_back({.root = tab,
                         .node = tab.find("bg"),
                         .node2 = tab.find("txt"),
                         .bg1 = "common/btn_select_1.png",
                         .bg2 = "common/btn_select_2.png",
                         .fgTxt = true,
                         .callback = [this, tag] { initlist(tag); }});
    }
    UiMgr::tabMgrEx(group);
    initlist(1);
    services.ui.onClick(find("btnClose"), [this] { close(); });
    find("Panel_mask").onTap([this] { close(); });
}

void HelpView::initlist(int tag) const
{
    for (int shown = 1; shown <= 3; ++shown)
        find(lists[size_t(shown - 1)]).setVisible(shown == tag);
}

void HelpView::close()
{
    // m_isRoomEnter comes from onShow, so it must be set before the player can close the help.
    if (!m_isRoomEnter) {
        if (const Weak<Scene> scene = m_services.stage.runningScene())
            m_services.dialogs.showSubDialog(*scene, routes::SettingInfo);
    }
    clearDialog();
}

} // namespace quorvel
