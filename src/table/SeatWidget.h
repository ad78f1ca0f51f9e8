// What stands on a seat of the three-card and hold'em tables: the head with its marks, turn ring, bubble and effects.
// Each game's widget derives from it and adds its name plate.
#pragma once

#include "platform/Audio.h"
#include "table/ChatMessages.h"
#include "table/PlayerInfo.h"
#include "table/TalkBubble.h"
#include "table/TurnRing.h"
#include "ui/ImageLoader.h"

namespace quorvel {

class HeadUtils;
struct CoreServices;

// Points are in the head's own coordinates, from its lower left corner.
struct SeatStyle {
    QString frame;
    QString frameOverlay;
    QString ring;
    double headSize;
    // Of the circle that the ring's dot rides, about (ringRadius - 1, ringRadius - 1): as large as the ring's art,
    // which may stand past the head's frame, so that the circle's centre need not be the head's.
    double ringRadius;
    double pictureScale;
    double narrowScale;
    // Of the win and all-in effects.
    double effectScale = 1;
    Point vipTitle;
    Point svipMark;
    // The win badge's tag lies across the lower half of the head, clear of a win amount that rises from above it.
    bool winTagBelowMiddle = false;
    // How far the crown and the tag stand lower than the head's top edge, in head sizes.
    double winBadgeLower = 0;
};

// The head is centred on the widget's position. It decides no rule and sends nothing.
class SeatWidget : public View {
public:
    // Shows head, marks and chips. A head that is narrow stays so.
    virtual void setPalyerInfo(const PlayerInfo& player, bool isNarrow);
    virtual void updateJiFen(Chips amount) = 0;
    void updateVip(int valid, int level) const;
    void showSVipHeadMark(int level);
    // The head from an address for a seat that has no player of the server's, such as a scripted one: as round and as
    // large as a player's, and of `fallback` when it does not load.
    void showFace(const LoadId& id, const QString& url, const QString& fallback) const;
    // The entrance of a VIP.
    void EffectType(const PlayerInfo& player) const;

    void handleOffLine(int flag) const;
    void setGeryHead() const { m_graybg.show(); }
    void setBackGeryHead() const { m_graybg.hide(); }

    void updateTime(Millis time = TurnRing::fullTurn);
    void StopTimeAction();
    // Runs at three quarters of a turn.
    void addVaritorCB(Callback callback) { m_varitorCB = std::move(callback); }
    void addTimeStartCB(Callback callback) { m_timeStartCB = std::move(callback); }
    // The player's own warning: one pulse, and a sound that stops with the ring.
    void warnOfTime();
    // Empty while no ring runs.
    const Weak<TurnRing>& Progress() const { return m_progress; }

    void setWinBadgeShow(bool shown, bool isSmall) const;
    bool isWinBadgeShown() const { return m_winBadge.isShown(); }
    void setLightShow(bool shown) const;
    void setAllinShow(bool shown) const;

    // Without a place the bubble starts beside the top of the head.
    void initTalk(TalkBubble::Growth growth, std::optional<Point> place = {});
    void ShowTalk(const QString& text) const;
    void ShowImage(int number) { showFace(FaceSet::Standard, number); }
    void ShowVipImage(int number) { showFace(FaceSet::Vip, number); }

    void addHeadTouchCallBack(Callback callback) const { m_head.onTap(std::move(callback)); }
    void addVIPTouchCallBack(Callback callback) const { m_vipImage.onTap(std::move(callback)); }

    // Scenes add their own labels to it.
    const Node& head() const { return m_head; }
    // Of the player shown last.
    Uid uid() const { return m_uid; }

protected:
    SeatWidget(Stage& stage, CoreServices& core, HeadUtils& heads, SeatStyle style);

    CoreServices& core() const { return m_core; }
    const Node& face() const { return m_face; }
    const Node& talk() const { return m_talk.node(); }
    // The place of the player's picture: of the head's size, above the frame.
    const Node& portrait() const { return m_portrait; }

private:
    void onCleanup() override { StopTimeAction(); }
    template <class Handle>
    Handle addToHead(const QString& name, int layer) const;
    Animation effect(Animation& made, const char* name, int layer) const;
    void showFace(FaceSet set, int number);

    CoreServices& m_core;
    HeadUtils& m_heads;
    SeatStyle m_style;
    Uid m_uid = 0;

    Node m_head;
    Node m_portrait;
    Picture m_vipImage;
    Picture m_graybg;
    Picture m_offlineIcon;
    mutable Animation m_winGlow;
    mutable Animation m_winBadge;
    mutable Animation m_allIn;
    Node m_svipHeadMark;
    Node m_face;
    Weak<TalkBubble> m_talk;

    Weak<TurnRing> m_progress;
    std::optional<SoundId> m_timeEffectID;
    Callback m_varitorCB;
    Callback m_timeStartCB;
};

} // namespace quorvel
