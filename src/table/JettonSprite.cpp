/*
 * Draws a chip as one picture whose name carries both the colour and the printed amount. The
 * constructor calls initJetton only when type and amount are both given; otherwise the owner can
 * call it later.
 */
#include "table/JettonSprite.h"

#include "core/Formats.h"
#include "stage/Widgets.h"

#include <QRandomGenerator>

namespace quorvel {

namespace {

// Among the theme's chip colours.
int colourOf(int type)
{
    constexpr std::array colours{1, 0, 2, 3, 5, 6, 8, 4, 7, 7};
    // Clamped first, so no type can miss the list: 0 is read as 1, 12 as 10, and 9 and 10 share a
    // colour.
    return colours[std::clamp(type, 1, JettonSprite::topType) - 1];
}

} // namespace

JettonSprite::JettonSprite(Stage& stage, const Formats& formats, std::optional<int> type, std::optional<Chips> amount,
                           Uid ownerUid, int ownerSeat)
    : View(stage), uid(ownerUid), seatId(ownerSeat), num(amount.value_or(0)), m_formats(formats)
{
    setName("JettonSprite");
    if (type && amount)
        initJetton(*type, *amount);
}

void JettonSprite::initJetton(int type, Chips amount)
{
    // Clears the earlier chip, so a second call replaces it instead of stacking another on top.
    removeAllChildren();
    m_label = m_formats.getStringGoldToBairen(double(amount), 0);
    const Picture chip = add<Picture>(QString("chip/%1/%2").arg(colourOf(type)).arg(m_label));
    chip.setPosition(0, 0);
    if (type == topType)
        chip.setRotation(RandomRot());
}

QString JettonSprite::getJettonType(int type)
{
    return QString("chips/Game_bairen_Chips%1.png").arg(type);
}

int JettonSprite::RandomRot()
{
    // The bound is exclusive: 0 to 90 is drawn, then shifted down by 45.
    return QRandomGenerator::global()->bounded(91) - 45;
}

} // namespace quorvel
