#include "services/Orders.h"

#include "services/Services.h"

namespace quorvel {
namespace {

// Waiting: held back until the reply owed to an order given up before it has come or is taken as lost.
enum class PurchaseStep { Waiting, Ordering, Paying, Done };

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

QString storeText(StoreResult result)
{
    switch (result) {
    case StoreResult::Success:
        return "success";
    case StoreResult::Disconnect:
        return "disconnect";
    case StoreResult::Failed:
        break;
    }
    return {};
}

} // namespace

// One purchase: its timers and its native callback end with it, so a result that comes after it finished is dropped.
struct Orders::Pending : Lifetime {
    Purchase purchase;
    Query order{"pay.order"};
    PurchaseStep step = PurchaseStep::Waiting;
    OverlayHold overlay;
};

Orders::Orders(Services& services) : m_services(services)
{
    // The service's own handler lasts the session: no screen's handler ever gets an order reply.
    m_services.hall.listenJson(
        owner(), CMD::CLIENT_PAYSHOPCONFIG, [this](const Json& reply) { onOrder(reply); }, [this] { onOrder(Json()); });
    // No reply owed on a connection comes once it has gone: counted still, they would swallow the replies of the
    // orders after them, and no purchase could start again in the session.
    m_services.socket.closed().listen(owner(), [this] { onConnectionGone(); });
}

Orders::~Orders()
{
    for (const std::weak_ptr<Pending>& held : m_pendings) {
        if (const auto pending = held.lock()) {
            pending->overlay.release();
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
    if (!m_services.socket.isConnected()) {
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
    pending->purchase = std::move(purchase);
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
    m_services.socket.sendPacket(Packet::enveloped(CMD::CLIENT_PAYSHOPCONFIG, pending->order));
}

void Orders::onOrder(const Json& reply)
{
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
    // No payment starts without an order number.
    if (!isOk(reply) || data["order"].text().isEmpty())
        return finish(pending, {});
    pay(pending, data);
}

void Orders::pay(const std::shared_ptr<Pending>& pending, const Json& order)
{
    pending->step = PurchaseStep::Paying;
    m_services.clock.after(*pending, paymentPatience, [this, pending] {
        if (m_current == pending)
            m_current = nullptr;
    });
    const Purchase& purchase = pending->purchase;
    const NativePayments& payments = m_services.nativePayments;
    const Uid uid = m_services.userInfo.uid;
    const QString number = order["order"].text();
    const QString price = order["price"].text();
    const QString name = order["name"].text();
    const auto onCode = [this, pending](const QString& code) { finish(pending, code); };
    const int type = purchase.paytype;
    if (paytype::isStore(type)) {
        // No product, no store sheet.
        const bool named = !order[type == paytype::apple ? "iosid" : "googleid"].text().isEmpty();
        if (!named || order["notifyurl"].text().isEmpty())
            return finish(pending, {});
        return payments.purchaseAnItem(*pending, order,
                                       [this, pending](StoreResult result) { finish(pending, storeText(result)); });
    }
    if (paytype::isSms(type))
        return payments.payBySMSV2(*pending, number, purchase.currency, price, name, onCode);
    if (paytype::isCashCard(type))
        return payments.payByCashcard(*pending, uid, number, name, publisherOf(type), purchase.cardCode, "", onCode);
    payments.payByWallet(*pending, uid, number, price, name, onCode);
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
    finish(pending, {});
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
        finish(pending, {});
}

void Orders::finish(const std::shared_ptr<Pending>& pending, const PayResult& result)
{
    if (pending->step == PurchaseStep::Done)
        return;
    pending->step = PurchaseStep::Done;
    if (m_current == pending)
        m_current = nullptr;
    // A store's answer, whatever it is, takes the overlay down at once.
    pending->overlay.releaseAtOnce();
    const Purchase purchase = std::move(pending->purchase);
    // Nothing more of this purchase is called: its native callback and timers end here.
    pending->end();
    if (purchase.always)
        purchase.always(result);
    if (purchase.onScreen && purchase.owner.alive())
        purchase.onScreen(result);
}

} // namespace quorvel
