/*
 * Builds one button for each view at its usual place, and the owner moves, shows or hides them by
 * view number afterwards.
 */
#include "games/dzpk/SitButtons.h"

namespace quorvel::dzpk {

using namespace TableCfg;

SitButtons::SitButtons(const Node& desk, const std::function<void(int view)>& tapped)
{
    for (int view = 1; view <= viewCount; ++view) {
        const Picture sit = desk.add<Picture>("game/btSit.png");
        sit.setName(QString("btSit%1").arg(view));
        sit.setAnchor(anchor::centre);
        sit.setPosition(SEAT_POS[view]);
        // `tapped` is captured by copy, since the caller's function may be a temporary.
        sit.onTap([tapped, view] { tapped(view); });
        m_buttons[view] = sit;
    }
}

} // namespace quorvel::dzpk
