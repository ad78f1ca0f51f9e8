// The three-card table's seat: the shared head with a name plate below it, holding nick, chips and a status badge.
#pragma once

#include "table/SeatWidget.h"

namespace quorvel {

class Formats;
struct UiServices;

// `view` is 1 to 5 and chooses the side to which the chat bubble grows.
class PlayerBase : public SeatWidget {
public:
    PlayerBase(UiServices& services, int view);

    void setPalyerInfo(const PlayerInfo& player, bool isNarrow) override;
    void updateJiFen(Chips amount) override;

    void setWinShow(bool shown, bool isSmall = false) const;
    // The badge takes the name's place while it shows. Type 1 is the light plate.
    void showStatus(const QString& text, int backgroundType, bool isVisible) const;
    void setTouchNode(bool on) const { head().setTouchEnabled(on); }
    // During a compare only the head shows.
    void setNameAction(bool shown) const;

    int viewId() const { return m_view; }

private:
    const Formats& m_formats;
    int m_view;
    Node m_plate;
    Label m_nameLbl;
    Label m_jifen;
    Surface m_badge;
    Label m_badgeText;
};

} // namespace quorvel
