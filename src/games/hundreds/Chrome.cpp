/*
 * Wires the buttons around the table to dialogs and to the scene, and shows the pool, the rebate
 * mark and the countdown to the next round. Requests go out through the scene; the model is only
 * read, to tell what a tap means.
 */
#include "games/hundreds/Chrome.h"

#include "games/hundreds/GameScene.h"
#include "routes/Hundreds.h"
#include "services/Services.h"

namespace quorvel::hundreds {

// The countdown's callback takes its label from m_nextRound, so that member must be declared
// before m_nextTime.
Chrome::Chrome(Services& services, GameScene& scene, const Node& widget, const PlayerPanel& self, BankerPanel& banker)
    : m_services(services), g_scene(scene), m_model(scene.model()), m_widget(widget), m_banker(banker),
      m_nextRound(widget.find("nextRound")),
      m_nextTime(services.clock, scene,
                 [label = m_nextRound.find<Label>("txtNext")](int seconds) { label.setText(QString::number(seconds)); })
{
    wireButtons(self);
}

// The handlers keep `this`, so this object must live as long as the widget can be tapped.
void Chrome::wireButtons(const PlayerPanel& self)
{
    const auto onClick = [this](const char* name, Callback action) {
        m_services.ui.onClick(m_widget.find(name), std::move(action));
    };
    onClick("btnUnSeat", [this] { m_services.dialogs.showDialog(routes::UnSeatLayer); });
    onClick("btnTrend", [this] { m_services.dialogs.showDialog(routes::TrendLayer); });
    onClick("btnMenu", [this] { m_services.dialogs.showDialog(routes::HundredsMenuLayer, {.table = &g_scene}); });
    onClick("btnShop", [this] { g_scene.openShop(); });
    onClick("btnChat", [this] { g_scene.ShowChatOnClick(); });
    onClick("btnRebate", [this] { g_scene.openRebate(); });
    // Read once, here: a later change of the switch doesn't show or hide the button.
    m_widget.find("btnRebate").setVisible(m_services.userInfo.rebate_switch == 1);
    m_widget.find("pool").onTap([this] { g_scene.sendColorInfo(); });
    self.vipMark().onTap([this] { g_scene.onVipTitleTapped(m_model.m_selfInfo.uid); });
}

// The same button opens the queue for everyone else and steps down for the banker, whose display
// changes at once, before the request goes out.
void Chrome::onBankButton()
{
    if (!m_model.isBanker()) {
        m_services.dialogs.showDialog(routes::BankLayer, {.table = &g_scene});
        return;
    }
    m_banker.showSteppingDown();
    g_scene.sendSelectBank(BankRequest::Withdraw);
}

void Chrome::onSeatTapped(const PlayerNode& seat)
{
    // The empty seat is tested first, because the other two cases read the uid: the own seat
    // stands up, another player's opens their details.
    if (!seat.uid())
        g_scene.sendUserSitDown(seat.seatId());
    else if (m_model.isOwn(*seat.uid()))
        g_scene.SendUserStandUp();
    else
        m_services.functions.openUserInfoUi(*seat.uid(), false, &g_scene, seat.gold());
}

void Chrome::setColorPool(Chips amount) const
{
    m_widget.find<Label>("pool/txtPool").setText(m_services.formats.number_format(amount));
}

void Chrome::refreshRebate(bool shown) const
{
    m_widget.find("imgRebateRedDot").setVisible(shown);
}

void Chrome::showNextRound(std::optional<int> seconds)
{
    // Without a given time the full ready round is counted. A given 0 is kept as 0.
    m_nextTime.start(seconds.value_or(TableCfg::GAME_STATE_READY_ROUND));
    m_nextRound.show();
}

void Chrome::stopNextRound()
{
    m_nextTime.stop();
    m_nextRound.hide();
}

} // namespace quorvel::hundreds
