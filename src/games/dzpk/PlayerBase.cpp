#include "games/dzpk/PlayerBase.h"

#include "games/dzpk/Rules.h"
#include "services/Services.h"

namespace quorvel::dzpk {

namespace {

// Wider than the art's 68 x 22, so that a translated tag is read whole, and no wider than the own seat's plate has
// room for beside the own cards.
constexpr Size tagSize{100, 30};
constexpr double ownTagLine = 53;
// Below the plate's lower edge, clear of the chips.
constexpr double tagDepth = -8;
constexpr QColor nameColour(255, 255, 255);
constexpr QColor chipsColour(255, 239, 101);
constexpr QColor actionInk(20, 40, 94);
constexpr QColor allInInk(255, 246, 0);

SeatStyle holdemStyle()
{
    return {.frame = "game/headPlate.png",
            .frameOverlay = "game/headBg.png",
            .ring = "game/countDown.png",
            .headSize = 138,
            .ringRadius = 69,
            .pictureScale = 0.65,
            .narrowScale = 0.8,
            .effectScale = 0.93,
            .vipTitle = {68, 130},
            .svipMark = {69, 10},
            // Inside the head's top, where the tag of the seat above on the same side (views 3 and 7 above 4 and 6)
            // leaves it in sight, and still above the shown cards.
            .winBadgeLower = 0.2};
}

} // namespace

PlayerBase::PlayerBase(Services& services) : SeatWidget(services.stage, services, services.heads, holdemStyle())
{
    setName("PlayerBase");
    // The plate lies behind the head.
    m_layerName = add<Picture>("game/info_bg.png");
    m_layerName.setName("layer_name");
    m_layerName.setZOrder(-1);
    m_layerName.setAnchor(anchor::bottomLeft);
    m_layerName.setPosition(-207, -46);

    m_nameLbl = m_layerName.add<Label>(QString(), 22, nameColour);
    m_nameLbl.setName("nameLbl");
    m_jifen = m_layerName.add<Label>(QString(), 24, chipsColour);
    m_jifen.setName("jifen");
    m_jifen.setBold(true);
    m_img = m_layerName.add<NineSlice>("game/orange.png", tagSize, QRectF(14, 14, 1, 1));
    m_img.setName("img");
    m_img.setAnchor(anchor::centre);
    m_img.setPosition(98, tagDepth);
    m_img.hide();
    m_labelStatus = m_img.add<Label>(QString(), 18, QColor(255, 246, 0));
    m_labelStatus.setName("label_status");
    m_labelStatus.setAnchor(anchor::centre);
    m_labelStatus.setPosition(tagSize.width() / 2, tagSize.height() / 2);
    m_labelStatus.setFitWidth(tagSize.width() - 6);
    placeLabels(143, Qt::AlignRight, 22);
}

void PlayerBase::setPalyerInfo(const PlayerInfo& player, bool isNarrow)
{
    m_player = player;
    SeatWidget::setPalyerInfo(player, isNarrow);
    m_nameLbl.setText(shownName(player.nickName, player.uid));
}

void PlayerBase::updateJiFen(Chips amount)
{
    m_player.money = amount;
    // Every digit, without units or separators: the seat is where a player reads his exact stack.
    m_jifen.setText(QString::number(amount));
}

void PlayerBase::flipInfoBg()
{
    m_layerName.setPicture("game/info_bg3.png");
    m_layerName.setPosition(24, -45);
    m_img.setPosition(98, tagDepth);
    placeLabels(45, Qt::AlignLeft, 22);
}

void PlayerBase::changeInfoBg()
{
    m_layerName.setPicture("game/info_bg2.png");
    m_layerName.setPosition(20, -61);
    // Lower than the art's point, which the dealer button takes when the own seat deals; narrow enough to leave the
    // plate of the seat to the right alone.
    m_img.setPosition(228, ownTagLine);
    // The chips sit low on the plate, below the foot of the own cards.
    placeLabels(60, Qt::AlignLeft, 28, 12);
}

void PlayerBase::placeLabels(double x, Qt::Alignment alignment, int nameSize, double chipsLine) const
{
    const Point side = alignment == Qt::AlignRight ? anchor::right : anchor::left;
    for (const auto& [label, y] : {std::pair(m_nameLbl, 44.0), {m_jifen, chipsLine}}) {
        label.setAnchor(side);
        label.setAlignment(alignment | Qt::AlignVCenter);
        label.setPosition(x, y);
        label.setFitWidth(130);
    }
    m_nameLbl.setFontSize(nameSize);
}

void PlayerBase::showAction(int code) const
{
    const std::optional<ActionTag> tag = actionTag(code);
    if (!tag)
        return;
    m_img.setPicture(tag->image);
    m_labelStatus.setText(tag->literal ? tag->text : core().texts(tag->text));
    m_labelStatus.setColor(code == int(Operate::AllIn) ? allInInk : actionInk);
    m_img.show();
}

void PlayerBase::resetStatus() const
{
    m_img.hide();
    m_labelStatus.setText({});
}

} // namespace quorvel::dzpk
