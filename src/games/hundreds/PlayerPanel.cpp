/*
 * Draws the heads, marks and chips of the own player's panel and the banker's, and lends its two
 * mark functions to other views. BankerPanel wraps a PlayerPanel and swaps it for a separate node
 * when the system deals. bankId doubles as the switch for taps on the head: it is empty while no
 * player banks.
 */
#include "games/hundreds/PlayerPanel.h"

#include "games/hundreds/Portrait.h"
#include "ui/UiServices.h"
#include "ui/VipMarks.h"

namespace quorvel::hundreds {

void showVipMark(const Picture& mark, int valid, int level)
{
    // No title means no mark to show; the picture is then left as it was, merely hidden.
    const auto title = getVipStrLevel(valid, level);
    mark.setVisible(title.has_value());
    if (title)
        mark.setPicture(*title);
}

void showSVipMark(const Node& frame, int level, double scale)
{
    const QString name = "svipHeadMark";
    // The old mark is found by its fixed name and removed before the level is looked at, so level
    // 0 serves to clear it and repeated calls never stack marks.
    frame.findIfAny(name).remove();
    if (level <= 0 || !frame)
        return;
    const Node mark = getHeadSVipLv(*frame.stage(), level, false, {frame.width() / 2, 4}, scale);
    mark.setName(name);
    frame.addChild(mark, 20);
}

PlayerPanel::PlayerPanel(UiServices& services, Node panel, double svipScale)
    : m_services(services), m_panel(std::move(panel)), m_gold(m_panel.find<Label>("txtGold")), m_svipScale(svipScale)
{}

void PlayerPanel::setInfo(const PlayerInfo& player)
{
    // The last player's picture must not stand in while this one's is on its way.
    if (std::exchange(m_uid, player.uid) != player.uid)
        m_panel.find("imgHead").removeAllChildren();
    showPortrait(m_services, m_panel, player.uid, player.fid, player.nickName);
    setGold(player.money);
    setVipInfo(player);
}

void PlayerPanel::setGold(Chips amount) const
{
    m_gold.setText(m_services.formats.getStringGold(amount));
}

void PlayerPanel::setVipInfo(const PlayerInfo& player) const
{
    showVipMark(vipMark(), player.valid, player.level);
    showSVipMark(head(), player.svipLevel, m_svipScale);
}

BankerPanel::BankerPanel(UiServices& services, const Node& root, const Taps& taps)
    : m_services(services), m_player(services, root.find("banker"), 0.77), m_systemDealer(root.find("systemDealer")),
      m_button(root.find<Button>("btnBank"))
{
    services.ui.onClick(m_button, taps.button);
    m_player.head().onTap([this, tapped = taps.head] {
        // Checked at the moment of the tap, so one handler serves every later change of banker.
        if (bankId)
            tapped(*bankId, bankMoney);
    });
}

void BankerPanel::setBankInfo(const PlayerInfo& banker)
{
    const bool isPlayer = !banker.isSystemDealer();
    // For the system dealer the id is emptied and the money zeroed, which makes the head tap do
    // nothing. m_player is not refilled then, so it still holds the previous banker's picture, and
    // setInfo() clears that only for a different uid.
    bankId = isPlayer ? std::optional(banker.uid) : std::nullopt;
    bankMoney = isPlayer ? banker.money : 0;
    m_player.panel().setVisible(isPlayer);
    m_systemDealer.setVisible(!isPlayer);
    if (isPlayer)
        m_player.setInfo(banker);
}

void BankerPanel::setBankButton(bool isBanker) const
{
    // A banker sees the red button to step down, everybody else the gold one to apply.
    drawButton(isBanker ? "red" : "gold", isBanker ? "hundreds_step_down" : "hundreds_apply", true);
}

void BankerPanel::drawButton(const QString& look, const QString& caption, bool touchable) const
{
    m_button.setLook(look);
    m_button.setTitle(m_services.texts(caption));
    m_button.setTouchEnabled(touchable);
}

} // namespace quorvel::hundreds
