#include "lobby/RegistReward.h"
#include "routes/Read.h"

#include "routes/Guide.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "ui/Rain.h"

namespace quorvel {
namespace {

constexpr Millis flight = 400ms;
constexpr Millis closingDelay = 2500ms;
constexpr double itemY = 268;
constexpr double itemSpacing = 240;
constexpr int pointsProp = 2;

} // namespace

RegistReward::RegistReward(Services& services, RegistRewardConfig config)
    : Layer(services.stage, "RegistReward"), m_services(services), m_config(std::move(config)),
      m_get(find<Button>("bt_get"))
{
    configReward();
    m_services.ui.onClick(m_get, [this] { claim(); });
}

void RegistReward::configReward()
{
    find<Label>("tx_welcome").setText(m_services.texts("welcome_to_dzpk"));
    const RegAward& items = m_config.regReward;
    const QString folder = m_services.addresses().reward;
    for (int index = 0; const GiftItem& item : items) {
        const Node copy = find<Template>("Node_1").copy();
        layout().addChild(copy);
        copy.setAnchor(anchor::centre);
        configPos(copy, ++index, int(items.size()));
        copy.find<Label>("tx_count").setText("x" + m_services.formats.number_format(item.prop_num));
        copy.find<Picture>("img").setPicture(item.prop_id == pointsProp ? "icon/gem" : "table/money_bag");
        if (!item.img.isEmpty())
            m_services.heads.download(folder + item.img, copy.find<Picture>("img"));
        m_items.push_back(copy);
    }
    if (m_config.loginType == LoginType::Facebook)
        find<Picture>("Image_title").setPicture("Hall/registReward/fb.png");
    else if (m_config.loginType == LoginType::Line)
        find<Picture>("Image_title").setPicture("Hall/registReward/line.png");
}

void RegistReward::configPos(const Node& item, int index, int total) const
{
    const double middle = designSize.width() / 2 - 6;
    item.setPosition(middle + (index - (total + 1) / 2.0) * itemSpacing, itemY);
}

void RegistReward::claim()
{
    // A claim that cannot be sent is no claim: the player is told, and may try again once the connection is back.
    // Nobody reads its reply: the gift shows as claimed whatever the server says.
    if (!m_request.change<Done>(CMD::NOVICE_GET_REWARD, Query("novice.getRegaward"), [](const Done&) {},
                                {.hold = Held::none()}))
        return;
    // Claimed: the gift goes once a layer, so the button stays off until the layer closes, reply or none.
    m_get.setEnabled(false);
    m_services.config.autoSwitch({.Thailand = [this] { m_get.setBright(false); }});
    for (int index = 0; const Node& item : m_items) {
        const Point target{300 + index++ * 250.0, 700};
        item.run(spawn(moveTo(flight, target), fadeOut(flight), scaleTo(flight, 0)));
    }
    onGetTaskMore();
    if (m_config.sureCallBack)
        m_config.sureCallBack();
}

void RegistReward::onGetTaskMore()
{
    GoldAnimation(layout(), m_services.sound, closingDelay);
    after(closingDelay, [this] {
        if (const Callback closed = std::exchange(m_config.closeCallBack, {}))
            closed();
        remove();
    });
}

} // namespace quorvel
