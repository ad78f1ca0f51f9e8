#include "services/Orders.h"

#include "routes/Read.h"
#include "services/Services.h"
#include "ui/kit/Notices.h"

#include <QJsonArray>

namespace quorvel {
namespace {

// Waiting: held back until the reply owed to an order given up before it has come or is taken as lost.
enum class PurchaseStep { Waiting, Ordering, Paying, Done };

constexpr qsizetype numbersKept = 100;

QString publisherOf(int type)
{
    switch (type) {
    case paytype::twelveCall:
        return "12call";
    case paytype::trueMoney:
        return "truemoney";
    default:
        return "bluecoins";
    }
}

PayResult storeResult(StoreResult result)
{
    switch (result) {
    case StoreResult::Success:
        return PayResult::Paid;
    case StoreResult::Disconnect:
        return PayResult::StoreUnreachable;
    case StoreResult::Failed:
        break;
    }
    return PayResult::NotPaid;
}

// The code of a carrier, a card's publisher or the wallet.
PayResult channelResult(const QString& code)
{
    if (code == "200")
        return PayResult::Paid;
    if (code == "508")
        return PayResult::CardUsed;
    if (code == "509")
        return PayResult::CardWrong;
    if (code == "510")
        return PayResult::CardExpired;
    return PayResult::NotPaid;
}

} // namespace

// One purchase: its timers and its native callback end with it, so a result that comes after it finished is dropped.
struct Orders::Pending : Lifetime {
    Purchase purchase;
    Query order{"pay.order"};
    PurchaseStep step = PurchaseStep::Waiting;
    OverlayHold overlay;
    Node held;
    Chips balanceAtTap = 0;
};

Orders::Orders(Services& services)
    : m_services(services), m_paid(services.gameData, "paidorders"), m_heard(services.gameData, "heardorders")
{
    // The service's own handler lasts the session: no screen's handler ever gets an order reply.
    m_services.hall({}).listenJson(
        owner(), CMD::CLIENT_PAYSHOPCONFIG, [this](const Json& reply) { onOrder(reply); }, [this] { onOrder(Json()); });
    // No reply owed on a connection comes once it has gone: counted still, they would swallow the replies of the
    // orders after them, and no purchase could start again in the session.
    m_services.socket({}).closed().listen(owner(), [this] { onConnectionGone(); });
    m_services.events.addEventListener(Events::userinfo, owner(),
                                       [this](const UserInfo& user) { onBalance(user.money); });
}

Orders::~Orders()
{
    for (const std::weak_ptr<Pending>& held : m_pendings) {
        if (const auto pending = held.lock()) {
            pending->overlay.release();
            release(*pending);
            pending->end();
        }
    }
}

int Orders::storeType() const
{
    return m_services.publicUtils.getDevicePlatom() == 1 ? paytype::google : paytype::apple;
}

bool Orders::buy(Purchase purchase)
{
    const int type = purchase.paytype;
    const bool store = paytype::isStore(type);
    if (busy() || !paytype::isKnown(type) || purchase.goods.gid.isEmpty())
        return false;
    if (store && m_services.platform != Platform::Android && m_services.platform != Platform::Ios)
        return false;
    if (!m_services.socket({}).isConnected()) {
        m_services.ui.showToast(m_services.texts("can_not_connect_to_the_net"));
        return false;
    }
    auto pending = std::make_shared<Pending>();
    std::erase_if(m_pendings, [](const std::weak_ptr<Pending>& held) { return held.expired(); });
    m_pendings.push_back(pending);
    pending->order.add("gid", purchase.goods.gid);
    if (store)
        pending->order.add("place", 0);
    pending->order.add("paytype", type);
    if (!purchase.goods.gtype.isEmpty())
        pending->order.add("type", purchase.goods.gtype);
    if (store && purchase.overlay) {
        // Also through the wait for a reply owed to an order before it.
        const Millis limit = orderPatience + (m_owed > 0 ? latePatience : 0ms);
        pending->overlay = m_services.ui.holdOverlay([this, pending] { giveUp(pending); }, limit, *purchase.overlay);
    }
    // A control that is off already is not this purchase's to give back.
    if (purchase.hold && purchase.hold.isEnabled()) {
        pending->held = purchase.hold;
        pending->held.setEnabled(false);
    }
    pending->purchase = std::move(purchase);
    pending->balanceAtTap = m_services.userInfo.money;
    m_current = pending;
    if (m_owed == 0)
        send(pending);
    return true;
}

void Orders::send(const std::shared_ptr<Pending>& pending)
{
    pending->step = PurchaseStep::Ordering;
    m_services.clock.after(*pending, orderPatience, [this, pending] {
        if (pending->step == PurchaseStep::Ordering)
            giveUp(pending);
    });
    m_services.socket({}).sendPacket({}, Packet::enveloped(CMD::CLIENT_PAYSHOPCONFIG, pending->order));
}

void Orders::onOrder(const Json& reply)
{
    // A reply naming an order heard of before is that reply come again, out of turn: it answers no order on its way
    // and none given up, and only an order's own reply lets the next purchase go.
    if (const QString number = keyOf(reply["data"]["order"]); !number.isEmpty()) {
        if (m_heard.has(number) || m_paid.has(number))
            return;
        m_heard.add(number);
    }
    if (m_owed > 0) {
        // The reply of an order given up: it pays for nothing. No order of ours is out while one is owed.
        if (--m_owed == 0)
            settleOwed();
        return;
    }
    const auto pending = m_current;
    if (!pending || pending->step != PurchaseStep::Ordering)
        return;
    const Json data = reply["data"];
    // No payment starts without an order number; one too long to be whole is none.
    if (!isOk(reply) || keyOf(data["order"]).isEmpty())
        return finish(pending, PayResult::NotPaid);
    pay(pending, data);
}

void Orders::pay(const std::shared_ptr<Pending>& pending, const Json& order)
{
    pending->step = PurchaseStep::Paying;
    m_services.clock.after(*pending, paymentPatience, [this, pending] { release(*pending); });
    const Purchase& purchase = pending->purchase;
    const NativePayments& payments = m_services.nativePayments;
    const Uid uid = m_services.userInfo.uid;
    const QString number = keyOf(order["order"]);
    m_paid.add(number);
    const QString price = textOf(order["price"], bound::figure);
    const QString name = textOf(order["name"], bound::title);
    const auto onCode = [this, pending](const QString& code) { finish(pending, channelResult(code)); };
    const int type = purchase.paytype;
    if (paytype::isStore(type)) {
        // No product, no store sheet.
        const bool named = !order[type == paytype::apple ? "iosid" : "googleid"].text().isEmpty();
        if (!named || order["notifyurl"].text().isEmpty())
            return finish(pending, PayResult::NotPaid);
        return payments.purchaseAnItem(*pending, order,
                                       [this, pending](StoreResult result) { finish(pending, storeResult(result)); });
    }
    if (paytype::isSms(type))
        return payments.payBySMSV2(*pending, number, purchase.currency, price, name, onCode);
    if (paytype::isCashCard(type))
        return payments.payByCashcard(*pending, uid, number, name, publisherOf(type), purchase.cardCode, "", onCode);
    payments.payByWallet(*pending, uid, number, price, name, onCode);
}

bool Orders::KeptNumbers::has(const QString& number)
{
    if (!m_numbers) {
        m_numbers.emplace();
        for (const Json& each : m_data.getGameData<Json>(m_key).items()) {
            if (const QString kept = keyOf(each); !kept.isEmpty())
                m_numbers->push_back(kept);
        }
        while (qsizetype(m_numbers->size()) > numbersKept)
            m_numbers->pop_front();
    }
    return std::ranges::find(*m_numbers, number) != m_numbers->end();
}

void Orders::KeptNumbers::add(const QString& number)
{
    if (has(number))
        return;
    m_numbers->push_back(number);
    if (qsizetype(m_numbers->size()) > numbersKept)
        m_numbers->pop_front();
    QJsonArray kept;
    for (const QString& each : *m_numbers)
        kept.append(each);
    m_data.setGameData(m_key, Json(kept));
}

void Orders::giveUp(const std::shared_ptr<Pending>& pending)
{
    if (pending->step == PurchaseStep::Ordering) {
        // Its reply may still come, and must start nothing; after a while it counts as lost, so that a reply that
        // never comes holds up no purchase for good.
        ++m_owed;
        m_owedWindow.renew();
        m_services.clock.after(m_owedWindow, latePatience, [this] {
            m_owed = 0;
            sendWaiting();
        });
    } else if (pending->step != PurchaseStep::Waiting) {
        return;
    }
    finish(pending, PayResult::NotPaid);
}

void Orders::settleOwed()
{
    m_owedWindow.renew();
    sendWaiting();
}

void Orders::sendWaiting()
{
    if (const auto pending = m_current; pending && pending->step == PurchaseStep::Waiting)
        send(pending);
}

void Orders::onConnectionGone()
{
    m_owed = 0;
    m_owedWindow.renew();
    if (const auto pending = m_current;
        pending && (pending->step == PurchaseStep::Ordering || pending->step == PurchaseStep::Waiting))
        finish(pending, PayResult::NotPaid);
}

void Orders::finish(const std::shared_ptr<Pending>& pending, PayResult result)
{
    if (pending->step == PurchaseStep::Done)
        return;
    pending->step = PurchaseStep::Done;
    release(*pending);
    // A store's answer, whatever it is, takes the overlay down at once.
    pending->overlay.releaseAtOnce();
    const Purchase purchase = std::move(pending->purchase);
    // Nothing more of this purchase is called: its native callback and timers end here.
    pending->end();
    if (purchase.always)
        purchase.always(result);
    if (purchase.onScreen && purchase.owner.alive())
        purchase.onScreen(result);
    if (result == PayResult::Paid)
        awaitCredit(pending->balanceAtTap, purchase.creditAbout);
}

void Orders::release(Pending& pending)
{
    if (m_current.get() == &pending)
        m_current = nullptr;
    if (const Node held = std::exchange(pending.held, {}))
        held.setEnabled(true);
}

void Orders::awaitCredit(Chips balanceAtTap, std::vector<Node> about)
{
    m_creditAbout = std::move(about);
    // The server credits the chips when the payment reaches it, which may be before the channel's answer or after.
    m_creditAbove = balanceAtTap;
    m_creditWindow.renew();
    m_services.clock.after(m_creditWindow, paymentPatience, [this] { m_creditAbove.reset(); });
    onBalance(m_services.userInfo.money);
}

void Orders::onBalance(Chips balance)
{
    if (m_creditAbove && balance > *m_creditAbove)
        announceCredit();
}

void Orders::announceCredit()
{
    m_creditAbove.reset();
    m_creditWindow.renew();
    UiMgr& ui = m_services.ui;
    std::vector<Node> about = std::exchange(m_creditAbout, {});
    std::erase_if(about, [](const Node& node) { return !node; });
    if (const Node balance = ui.onScene("coinBg"))
        about.push_back(balance);
    ui.showToast(m_services.texts("shop_credited", m_services.formats.number_format(m_services.userInfo.money)),
                 UiMgr::top, about);
    addFullScreenGold(m_services.stage, m_services.sound);
}

} // namespace quorvel
