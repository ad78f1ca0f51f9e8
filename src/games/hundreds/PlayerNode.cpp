/*
 * Builds one seat from stacked pictures and switches it between empty and taken. setUnUser() is
 * the common reset: the constructor ends with it, and setUserInfo() goes through it when a
 * different player arrives. Head pictures come later through a callback bound to m_stay, which is
 * renewed at each change so that a late picture cannot land on the next player.
 */
#include "games/hundreds/PlayerNode.h"

#include "games/hundreds/PlayerPanel.h"
#include "stage/Action.h"
#include "table/Entrance.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

// Drawing order. Crown to Plate order the parts of the seat itself, with the head picture beneath
// its frame; Entrance and Mark apply inside m_head, where the VIP mark stays above the entrance
// effect.
enum Depth { Crown = 0, Icon = 1, SitHere = 2, Frame = 3, Plate = 4, Entrance = 10, Mark = 20 };

constexpr Point crownPoint{-40, 45};
constexpr Point crownPointOfVip{-50, 55};

} // namespace

// Members are initialised in the order the class declares them: m_head must precede m_vipImage and
// m_nameBg must precede m_goldText, since the latter are added to the former.
PlayerNode::PlayerNode(UiServices& services, Seat seat, const Taps& taps)
    : View(services.stage), m_services(services), m_seatId(seat),
      m_crown(addPart("crown", "Polt/Game_bairen_polt11.png", Crown)),
      m_Unseat(addPart("Unseat", "game/Game_bairen_icon3.png", SitHere)),
      m_head(addPart("head", "game/Game_bairen_icon1.png", Frame)), m_vipImage(m_head.add<Picture>()),
      m_nameBg(addPart("name_bg", "game/Game_bairen_frame3.png", Plate)),
      m_goldText(m_nameBg.add<Label>("", 24, services.stage.gallery().color("amount")))
{
    setName(QString("seat%1").arg(seat.number));
    m_crown.setScale(0.25);
    m_crown.setRotation(-20);
    m_crown.setPosition(crownPoint);
    // The callback is copied, as `taps` is only a reference. The frame is there on an empty seat
    // too, so a handler has to consult uid().
    m_head.onTap([this, tapped = taps.frame] { tapped(*this); });

    m_vipImage.setName("vipImage");
    m_vipImage.setZOrder(Mark);
    m_vipImage.setScale(0.9);
    m_vipImage.setPosition(m_head.width() / 2, m_head.height() - 10);
    m_vipImage.onTap([this, tapped = taps.vipMark] { tapped(*this); });

    m_nameBg.setY(-72);
    m_goldText.setName("gold");
    m_goldText.setBold(true);
    m_goldText.setFitWidth(m_nameBg.width() - 14);
    m_goldText.setPosition(m_nameBg.centre());
    setUnUser();
}

Picture PlayerNode::addPart(const QString& name, const QString& picture, int depth) const
{
    const Picture part = add<Picture>(picture);
    part.setName(name);
    part.setZOrder(depth);
    part.setPosition(0, 0);
    return part;
}

void PlayerNode::setUserInfo(const PlayerInfo& player)
{
    // The same player keeps crown and picture through a refresh; a new one starts from a cleared
    // seat. This must come before m_uid is set, because setUnUser() resets it.
    if (m_uid != player.uid)
        setUnUser();
    m_uid = player.uid;
    showVipMark(m_vipImage, player.valid, player.level);
    // Read after showVipMark(), which decides the visibility: with a VIP mark the crown moves
    // further out, from (-40, 45) to (-50, 55).
    m_crown.setPosition(m_vipImage.isVisible() ? crownPointOfVip : crownPoint);
    m_Unseat.hide();
    m_nameBg.show();
    updateGold(player.money);
    showSVipHeadMark(player.svipLevel);

    m_stay.renew();
    m_services.heads.getCHeadIcon(m_stay, player.uid, player.fid, HeadUtils::defaultHead, [this](const Node& icon) {
        // The old picture goes only when the new one is here, so a refresh leaves no gap.
        std::exchange(m_icon, icon).remove();
        addChild(icon, Icon);
        icon.setName("icon");
        icon.setScale(0.54);
        icon.setPosition(0, 0);
    });
}

void PlayerNode::setUnUser()
{
    m_uid.reset();
    m_stay.renew();
    m_crown.hide();
    m_Unseat.show();
    m_nameBg.hide();
    m_vipImage.hide();
    m_icon.remove();
    showSVipHeadMark(0);
}

void PlayerNode::EffectType(const PlayerInfo& player) const
{
    if (const auto effect = entranceEffect(player.valid, player.level, player.sex))
        EnterEffect(*effect);
}

void PlayerNode::EnterEffect(int effect) const
{
    // Indexed by effect - 1, so effects run from 1 to 4 and at() throws on others. Effect 3 takes
    // the third entry: scale 1.5 at (55, 60).
    constexpr std::array<std::pair<double, Point>, 4> placings{
        {{0.8, {54, 54}}, {0.8, {55, 60}}, {1.5, {55, 60}}, {0.8, {54, 54}}}};
    const auto& [scale, position] = placings.at(effect - 1);
    const Node entrance = playEntrance(m_head, effect);
    entrance.setZOrder(Entrance);
    entrance.setScale(scale);
    entrance.setPosition(position);
}

void PlayerNode::updateGold(Chips amount)
{
    m_gold = amount;
    updateGoldstr(m_services.formats.getStringGold(amount));
}

void PlayerNode::showSVipHeadMark(int level) const
{
    showSVipMark(m_head, level, 0.75);
}

void PlayerNode::shakeHead() const
{
    // A seat right of the centre moves left by 10, any other moves right. The second move is the
    // exact opposite, so the seat ends where it began after 200 ms.
    const Point inwards(position().x() > designCentre.x() ? -10 : 10, 0);
    run(sequence(moveBy(100ms, inwards), moveBy(100ms, -inwards)));
}

} // namespace quorvel::hundreds
