// What stands on a seat of the hold'em table: the shared seat widget with a name plate beside the head, which faces
// either way and has a larger form for the own seat, and an action tag on the plate.
#pragma once

#include "table/SeatWidget.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class PlayerBase : public SeatWidget {
public:
    explicit PlayerBase(Services& services);

    // The own player's nick is a blank, so that the own seat shows no name.
    void setPalyerInfo(const PlayerInfo& player, bool isNarrow) override;
    // Also the record's chips, which the payout reads back: a plain number, never shortened.
    void updateJiFen(Chips amount) override;
    const PlayerInfo& player() const { return m_player; }

    // Right of the head (views 6 to 9, and view 5 for a spectator), and the own seat's large plate.
    void flipInfoBg();
    void changeInfoBg();

    // The tag of the action made, by its code; nothing for a code that names none.
    void showAction(int code) const;
    void resetStatus() const;
    void setWinShow(bool shown, bool isSmall) const { setWinBadgeShow(shown, isSmall); }

private:
    void placeLabels(double x, Qt::Alignment alignment, int nameSize, double chipsLine = 18) const;

    PlayerInfo m_player;
    Picture m_layerName;
    Label m_nameLbl;
    Label m_jifen;
    NineSlice m_img;
    Label m_labelStatus;
};

} // namespace quorvel::dzpk
