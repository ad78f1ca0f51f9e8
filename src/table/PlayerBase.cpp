/*
 * Builds the three-card seat on top of SeatWidget, which draws the head from the style given here.
 * The constructor adds a plate below the head, with the name and a status badge sharing one line
 * and the chips under them. The seat starts hidden, and the later calls only change text, colour
 * and visibility of these nodes.
 */
#include "table/PlayerBase.h"

#include "ui/UiServices.h"

namespace quorvel {

namespace {

// Used by the head's style and by the plate's position, so that the plate follows when the head
// changes size.
constexpr double headSize = 150;
constexpr Size plateSize{150, 64};
constexpr QColor chipsColour{255, 255, 0};
// The name's line and the chips' line, up from the plate's foot: the name sits low enough that a Thai tone mark over
// an upper vowel ("น้ำ") stays on the plate, and the chips high enough that they clear the name's lower vowels.
constexpr double nameLine = 42;
constexpr double chipsLine = 15;

SeatStyle threeCardStyle()
{
    return {.frame = "game/zjh_img_7.png",
            .frameOverlay = "game/zjh_img_6.png",
            .ring = "game/zjh_img_8.png",
            .headSize = headSize,
            .ringRadius = 78,
            .pictureScale = 0.77,
            .narrowScale = 0.9,
            .vipTitle = {75, 150},
            .svipMark = {75.5, 0},
            .winTagBelowMiddle = true};
}

} // namespace

PlayerBase::PlayerBase(UiServices& services, int view)
    : SeatWidget(services.stage, services, services.heads, threeCardStyle()), m_formats(services.formats), m_view(view)
{
    m_plate = add<Surface>("plate", plateSize);
    m_plate.setName("layer_name");
    m_plate.setAnchor(anchor::top);
    // The plate hangs by its top edge at -71, which is 4 above the foot of a head that reaches
    // down to -75, so the two overlap slightly.
    m_plate.setPosition(0, -headSize / 2 + 4);

    m_nameLbl = m_plate.add<Label>(QString(), 22, Qt::white);
    m_nameLbl.setName("nameLbl");
    // Leaves 6 free on each side of the plate, so a long name is fitted to 138.
    m_nameLbl.setFitWidth(plateSize.width() - 12);
    m_nameLbl.setPosition(plateSize.width() / 2, nameLine);
    m_jifen = m_plate.add<Label>("0", 22, chipsColour);
    m_jifen.setName("jifen");
    m_jifen.setBold(true);
    m_jifen.setFitWidth(plateSize.width() - 12);
    m_jifen.setPosition(plateSize.width() / 2, chipsLine);

    m_badge = m_plate.add<Surface>("title", Size(plateSize.width() - 10, 30));
    m_badge.setName("img");
    m_badge.setAnchor(anchor::centre);
    // Placed right on the name, which is why showStatus has to hide the one when it shows the
    // other.
    m_badge.setPosition(m_nameLbl.position());
    m_badgeText = m_badge.add<Label>(QString(), 22);
    m_badgeText.setName("label_status");
    m_badgeText.setBold(true);
    m_badgeText.setPosition(m_badge.centre());
    m_badge.hide();

    using enum TalkBubble::Growth;
    // Views 1 to 3 let the bubble grow to the right, 4 and 5 to the left.
    initTalk(view <= 3 ? Rightwards : Leftwards);
    hide();
}

void PlayerBase::setPalyerInfo(const PlayerInfo& player, bool isNarrow)
{
    // The base fills the shared head first; this class adds only the name, and the chips wait for
    // updateJiFen.
    SeatWidget::setPalyerInfo(player, isNarrow);
    m_nameLbl.setText(shownName(player.nickName, player.uid));
}

void PlayerBase::updateJiFen(Chips amount)
{
    m_jifen.setText(m_formats.getStringGold(amount));
}

void PlayerBase::setWinShow(bool shown, bool isSmall) const
{
    setLightShow(shown);
    setWinBadgeShow(shown, isSmall);
}

void PlayerBase::showStatus(const QString& text, int backgroundType, bool isVisible) const
{
    // Look and text colour change together: dark brown on the "title" look, white on the pill that
    // any other type gets.
    m_badge.setLook(backgroundType == 1 ? "title" : "pill");
    m_badgeText.setColor(backgroundType == 1 ? QColor(0x4a, 0x2a, 0x08) : Qt::white);
    m_badgeText.setText(text);
    m_badge.setVisible(isVisible);
    // The name returns as soon as the badge goes, so hiding the badge needs no further call.
    m_nameLbl.setVisible(!isVisible);
}

void PlayerBase::setNameAction(bool shown) const
{
    setTouchNode(shown);
    m_plate.setVisible(shown);
    face().setVisible(shown);
    // The bubble is hidden both ways: when the seat's parts come back, an old chat line does not
    // return with them.
    talk().hide();
}

} // namespace quorvel
