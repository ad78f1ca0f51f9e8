/*
 * Builds a head from layered pictures and keeps its marks, turn ring, bubble and effects in step
 * with what the table reports. The parts that nearly every seat needs are made in the constructor
 * and then shown or hidden, while the win and all-in effects are made on first use. `updateTime`
 * starts a ring and `StopTimeAction` ends it together with the warning sound; the ring's end and
 * the widget's cleanup lead there too. The bubble exists only after `initTalk`.
 */
#include "table/SeatWidget.h"

#include "core/CoreServices.h"
#include "stage/Action.h"
#include "table/Entrance.h"
#include "table/Faces.h"
#include "ui/HeadUtils.h"
#include "ui/VipMarks.h"

namespace quorvel {

namespace {

// On the head, but for the face, which is on the widget.
enum Depth {
    Glow = -1,
    Frame = 0,
    // The player's picture lies between the frame below it and the frame's overlay above it.
    Portrait = 1,
    Overlay = 3,
    Grey = 4,
    Ring = 5,
    Effect = 7,
    Title = 20,
    Entrance = 100,
    FaceSlot = 999
};

// A hidden effect is also stopped, so that it does not go on playing unseen.
void showPlaying(const Animation& effect, bool shown, const QString& movement)
{
    effect.setVisible(shown);
    if (shown)
        effect.play(movement);
    else
        effect.stop();
}

} // namespace

// Puts the part at the head's centre; a caller that wants another place moves it afterwards, as
// the VIP title is moved.
template <class Handle>
Handle SeatWidget::addToHead(const QString& name, int layer) const
{
    const Handle part = m_head.add<Handle>(name);
    part.setZOrder(layer);
    part.setPosition(m_head.centre());
    return part;
}

// The portrait is added to the head, so `m_head` must stay declared before `m_portrait`: members
// are initialised in the order of their declaration.
SeatWidget::SeatWidget(Stage& stage, CoreServices& core, HeadUtils& heads, SeatStyle style)
    : View(stage), m_core(core), m_heads(heads), m_style(std::move(style)), m_head(add<Node>()),
      m_portrait(m_head.add<Node>())
{
    m_head.setName("head");
    m_head.setSize({m_style.headSize, m_style.headSize});
    m_head.setAnchor(anchor::centre);
    m_head.setPosition(0, 0);
    m_portrait.setSize(m_head.size());
    m_portrait.setPosition(0, 0);
    m_portrait.setZOrder(Portrait);

    addToHead<Picture>(m_style.frame, Frame);
    addToHead<Picture>(m_style.frameOverlay, Overlay);
    m_graybg = addToHead<Picture>("game/graybg.png", Grey);
    m_graybg.setName("graybg");
    // Slightly larger than the head, to cover its rim: a head of 100 gets a cover of 108.
    m_graybg.setSize(m_head.size() * 1.08);
    m_offlineIcon = addToHead<Picture>("game/game_img_duanxian.png", Grey);
    m_offlineIcon.setName("offlineIcon");
    m_vipImage = addToHead<Picture>("Hall/common/icon_Vip_Title_3.png", Title);
    m_vipImage.setName("vipImage");
    m_vipImage.setPosition(m_style.vipTitle);

    for (const Node& part : std::initializer_list<Node>{m_graybg, m_offlineIcon, m_vipImage})
        part.hide();
}

void SeatWidget::setPalyerInfo(const PlayerInfo& player, bool isNarrow)
{
    // The last occupant's picture must not stand in while the newcomer's is on its way.
    if (std::exchange(m_uid, player.uid) != player.uid)
        m_portrait.removeAllChildren();
    if (isNarrow)
        m_head.setScale(m_style.narrowScale);
    updateVip(player.valid, player.level);
    updateJiFen(player.money);
    // A uid of 0 asks for no picture, so the portrait stays empty if another player was shown
    // before.
    if (player.uid != 0)
        m_heads.GetUserIcon(player.uid, player.fid, m_portrait, m_style.pictureScale, m_portrait.centre());
    showSVipHeadMark(player.svipLevel);
}

// Leaves `m_uid` alone, so `uid()` still names the player last given to `setPalyerInfo`.
void SeatWidget::showFace(const LoadId& id, const QString& url, const QString& fallback) const
{
    m_heads.GetUserIcon(id, url, m_portrait, m_style.pictureScale, m_portrait.centre(), false, 0, fallback);
}

void SeatWidget::updateVip(int valid, int level) const
{
    const auto title = getVipStrLevel(valid, level);
    m_vipImage.setVisible(title.has_value());
    if (title)
        m_vipImage.setPicture(*title);
}

// The old mark goes first, so marks do not pile up, and a level of 0 or less leaves the head
// without one.
void SeatWidget::showSVipHeadMark(int level)
{
    m_svipHeadMark.remove();
    if (level <= 0)
        return;
    m_svipHeadMark = getHeadSVipLv(stage(), level, false, m_style.svipMark, 1);
    m_head.addChild(m_svipHeadMark, Ring);
}

void SeatWidget::EffectType(const PlayerInfo& player) const
{
    if (const auto effect = entranceEffect(player.valid, player.level, player.sex)) {
        const Node entrance = playEntrance(m_head, *effect);
        entrance.setZOrder(Entrance);
        // Effect 3 is drawn at twice the scale of the others, and effect 2 stands 7 higher.
        entrance.setScale(effect == 3 ? 2.3 : 1.15);
        entrance.setPosition(m_head.centre() + Point(0, effect == 2 ? 7 : 0));
    }
}

// Only a flag of 1 means offline. The grey cover is the one that `setGeryHead` shows, so any other
// flag uncovers a head greyed that way as well.
void SeatWidget::handleOffLine(int flag) const
{
    m_offlineIcon.setVisible(flag == 1);
    m_graybg.setVisible(flag == 1);
}

void SeatWidget::updateTime(Millis time)
{
    // Ends the previous ring and its sound, so that a seat has one ring at a time.
    StopTimeAction();
    // The callback is read when the warning fires, so one set after the ring started still counts.
    // It runs from a copy, which lets it replace `m_varitorCB` meanwhile.
    const auto warning = [this] {
        if (const Callback callback = m_varitorCB)
            callback();
    };
    // The dot's centre is turned from head coordinates into an offset from the head's centre. With
    // a radius of 60 and a head of 100 it is (59, 59) - (50, 50) = (9, 9).
    const double radius = m_style.ringRadius;
    m_progress = m_head.add<TurnRing>(stage(), m_style.ring, radius, Point(radius - 1, radius - 1) - m_head.centre(),
                                      time, TurnRing::Listeners{warning, [this] { StopTimeAction(); }});
    m_progress->setZOrder(Ring);
    m_progress->setPosition(m_head.centre());
    if (m_timeStartCB)
        m_timeStartCB();
}

// The sound's id is cleared as it is handed over, so a second call does not stop the same sound
// again.
void SeatWidget::StopTimeAction()
{
    m_core.sound.stopSound(std::exchange(m_timeEffectID, std::nullopt));
    m_progress.node().remove();
}

void SeatWidget::warnOfTime()
{
    m_core.bridge.shakeOneTime();
    m_timeEffectID = m_core.sound.playSound("sound_time");
}

// Most seats never win or go all in while the player watches, and a table opens sooner without them: each effect is
// made the first time it shows.
Animation SeatWidget::effect(Animation& made, const char* name, int layer) const
{
    if (!made) {
        made = addToHead<Animation>(name, layer);
        made.setScale(m_style.effectScale);
    }
    return made;
}

void SeatWidget::setWinBadgeShow(bool shown, bool isSmall) const
{
    // Hiding a badge that was never made must not make it; the two effects below keep the same
    // rule.
    if (!shown && !m_winBadge)
        return;
    const Animation badge = effect(m_winBadge, "fla_zjh_bipai_win_shang2", Title + 1);
    badge.set("tagBelowMiddle", m_style.winTagBelowMiddle);
    badge.set("lower", m_style.winBadgeLower);
    showPlaying(badge, shown, isSmall ? "biaoqian_win_shang_xiao" : "biaoqian_win_shang_da");
}

void SeatWidget::setLightShow(bool shown) const
{
    if (shown || m_winGlow)
        showPlaying(effect(m_winGlow, "fla_zjh_bipai_win_xia", Glow), shown, "biaoqian_win_xia");
}

void SeatWidget::setAllinShow(bool shown) const
{
    if (shown || m_allIn)
        showPlaying(effect(m_allIn, "fla_zjh_bipai_allin", Effect), shown, "biaoqian_allin_quan");
}

void SeatWidget::initTalk(TalkBubble::Growth growth, std::optional<Point> place)
{
    // A new call replaces the bubble, along with any text still showing in it.
    m_talk.node().remove();
    m_talk = add<TalkBubble>(stage(), growth);
    m_talk->setPosition(place.value_or(Point(growth == TalkBubble::Growth::Rightwards ? 40 : -25, 90)));
}

void SeatWidget::ShowTalk(const QString& text) const
{
    if (m_talk)
        m_talk->say(text);
}

// A new face replaces the one still showing and gets its own three seconds. It is added to the
// widget, not the head, so the narrow scale does not shrink it.
void SeatWidget::showFace(FaceSet set, int number)
{
    m_face.remove();
    m_face = add<Face>(set, number);
    m_face.setZOrder(FaceSlot);
    m_face.run(sequence(delay(3s), removeSelf()));
}

} // namespace quorvel
