#include "games/dzpk/BuyChipsLayer.h"

#include "routes/Shop.h"
#include "services/Services.h"
#include "wire/DzpkCommands.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::dzpk {

BuyChipsLayer::BuyChipsLayer(Services& services) : Dialog(services, "BuyChipsLayer"), m_services(services)
{
    find("Text_balance").hide();
    m_slider.hide();
    services.events.addEventListener(Events::userinfo, this, [this](const UserInfo&) { onReceiverUserInfo(); });
    m_request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery());

    services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
    services.ui.onClick(find("Button_add"),
                        [this] { m_services.dialogs.showDialog(routes::ShopView, {.viewType = "GAME_SCENE"}); });
    services.ui.onClick(find("Button_reduce"), [this] {
        if (m_chips)
            show(buyin::minus(*m_chips, m_data.min, m_data.max));
    });
    services.ui.onClick(find("Button_plus"), [this] {
        if (m_chips)
            show(buyin::plus(*m_chips, m_balance, m_data.min, m_data.max));
    });
    m_slider.onSlid([this](double percent) {
        if (m_chips)
            show(buyin::fromSlider(int(percent), m_balance, m_data.min, m_data.max));
    });
    services.ui.onClick(find("Button_sure"), [this] {
        if (m_chips)
            reqBuyChips();
    });
}

void BuyChipsLayer::onShow(const BuyChipsData& data)
{
    m_data = data;
    // The limits and the amount chosen are written out whole; only the balance is short.
    find<Label>("Text_min").setText(QString::number(data.min));
    find<Label>("Text_max").setText(QString::number(data.max));
}

void BuyChipsLayer::onReceiverUserInfo()
{
    m_balance = m_services.userInfo.money;
    if (const auto asked = std::exchange(m_balanceAsked, {}))
        return asked(m_balance);
    find<Label>("Text_balance").setText(m_services.formats.getStringGold(m_balance));
    show(buyin::start(m_balance, m_data.min, m_data.max));
    find("Text_balance").show();
    m_slider.show();
}

void BuyChipsLayer::show(buyin::Choice choice)
{
    m_chips = choice.amount;
    m_count.setText(QString::number(choice.amount));
    m_slider.setPercent(choice.percent);
}

void BuyChipsLayer::reqBuyChips()
{
    // Chips go to the table once: while the last buy-in's fate is unknown, Buy asks again what became of it.
    TexasHoldem_pb::CMD_C_ExchangeChipsPB request;
    request.set_chips(*m_chips);
    request.set_isautosupplychip(find<CheckBox>("CheckBox_1").isChecked() ? 1 : 0);
    m_unsettled.send({*m_chips, m_balance}, [&] {
        return m_request.change<BuyInAnswer>(CMD::SUB_C_EXCHANGE_CHIPS, request,
                                             [this](const BuyInAnswer& answer) {
                                                 m_unsettled.answered();
                                                 onBuyChips(answer.accepted);
                                             },
                                             {.hold = find("Button_sure"),
                                              .overlay = true,
                                              .replyOn = CMD::SUB_S_EXCHANGE_CHIPS,
                                              .onFailure = m_unsettled.unanswered()});
    });
}

// A refusal says nothing: the player may change the amount and try again, or close.
void BuyChipsLayer::onBuyChips(bool accepted)
{
    if (!accepted)
        return;
    if (const Callback callback = m_data.callback)
        callback();
    clearDialog();
}

void BuyChipsLayer::askWhetherWent(const BuyIn& buyIn, std::function<void(bool went)> told)
{
    // Asked on the same connection after the buy-in, the balance is answered after the table has taken its chips, if
    // it ever did. Other credits may come between: only a balance short of the whole amount counts as taken.
    m_balanceAsked = [buyIn, told = std::move(told)](Chips money) { told(money <= buyIn.balance - buyIn.amount); };
    if (!m_request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery()))
        m_balanceAsked = {};
}

void BuyChipsLayer::onSettled(bool went)
{
    if (went)
        return onBuyChips(true);
    m_services.ui.showToast(m_services.texts("dzpk_buy_in_not_sent"));
}

} // namespace quorvel::dzpk
