/*
 * Lets the player choose how many chips to take to the table and hands that amount to the desk the
 * dialog was opened with. The constructor asks for the balance, and until it arrives there is no
 * amount, so the amount controls and Button_sure do nothing. After that each control gets a new
 * choice from the buyin rules, and show() stores it and keeps label and slider in step.
 */
#include "games/dzpk/BuyChipsLayer.h"

#include "routes/Shop.h"
#include "services/Services.h"

namespace quorvel::dzpk {

BuyChipsLayer::BuyChipsLayer(Services& services) : Dialog(services, "BuyChipsLayer"), m_services(services)
{
    find("Text_balance").hide();
    m_slider.hide();
    // Listening starts before the query goes out, so the answer cannot slip past.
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
        if (m_chips && m_data.desk)
            m_data.desk->buy(*m_chips, find<CheckBox>("CheckBox_1").isChecked(), find("Button_sure"));
    });
}

void BuyChipsLayer::onShow(const BuyChipsData& data)
{
    m_data = data;
    // The limits and the amount chosen are written out whole; only the balance is short.
    find<Label>("Text_min").setText(QString::number(data.min));
    find<Label>("Text_max").setText(QString::number(data.max));
}

// Each userinfo event starts the choice over, even while the player is choosing. With limits 200
// and 800 and a balance of 1000 it begins at 400, with the slider at 33.
void BuyChipsLayer::onReceiverUserInfo()
{
    m_balance = m_services.userInfo.money;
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

} // namespace quorvel::dzpk
