// The one order service of a session: every purchase with real money orders through it, one at a time, and it hands
// each order reply and each payment result to the purchase that they belong to.
#pragma once

#include "core/GameDataUtil.h"
#include "core/NativePayments.h"
#include "services/Functions.h"
#include "ui/UiMgr.h"
#include "wire/PayTypes.h"

#include <deque>
#include <optional>
#include <vector>

namespace quorvel {

struct Services;

// How a payment ended, as the order service reads what the channel answered.
enum class PayResult {
    // The store's "success", another channel's "200".
    Paid,
    // The store could not be reached ("disconnect").
    StoreUnreachable,
    // A cash card's publisher: already used ("508"), a wrong code ("509"), expired ("510").
    CardUsed,
    CardWrong,
    CardExpired,
    // The order was refused or given up, or the payment failed or was cancelled.
    NotPaid,
};

struct Purchase {
    Goods goods;
    int paytype = 0;
    // Carrier SMS only.
    QString currency;
    // Cash cards only: it goes to the card's publisher and never into a request.
    QString cardCode;
    // Store paths: the overlay's shade, 0-255, while the store works.
    std::optional<int> overlay;
    // The control that bought, held (disabled, and drawn so) while the purchase holds up the next one, and given back
    // at its end, whichever end. Screens check nothing before they buy: a purchase tapped meanwhile is refused.
    Node hold;
    // Runs on the result whatever has closed since the tap: it must capture no screen.
    std::function<void(const PayResult&)> always;
    // Runs on the result after `always`, and only while its owner lives.
    Owner owner;
    std::function<void(const PayResult&)> onScreen;
    // What the notice of its credit leaves clear besides the balance (the screen's tabs, say), if still there.
    std::vector<Node> creditAbout;
};

class Orders : private Lifetime {
public:
    static constexpr Millis orderPatience = UiMgr::requestTimeOut;
    // How long the reply of an order given up may still come. An order tapped meanwhile waits for it (or for the end
    // of this) before it goes out, so that one reply can never be taken for another's; later still, it counts as lost.
    static constexpr Millis latePatience = orderPatience;
    // A payment that has not answered in this time no longer holds up the next one; its result still counts.
    static constexpr Millis paymentPatience = 3min;

    explicit Orders(Services& services);
    // A payment still on its way ends with the session: its overlay goes, and its answer, if one comes, finds nothing.
    ~Orders();

    // False, and nothing is sent, while another purchase is on its way or without goods. A store purchase off a phone
    // sends nothing either.
    bool buy(Purchase purchase);
    // An order or a payment is on its way, and `buy` refuses another.
    bool busy() const { return m_current != nullptr; }
    // The device's own app store, the one pay type that decides it: Google's where the platform id is 1 (Android and
    // the Windows build), Apple's elsewhere.
    int storeType() const;

private:
    struct Pending;

    void send(const std::shared_ptr<Pending>& pending);
    void onOrder(const Json& reply);
    void pay(const std::shared_ptr<Pending>& pending, const Json& order);
    void giveUp(const std::shared_ptr<Pending>& pending);
    // Nothing more is owed: an order that waited for that goes out.
    void settleOwed();
    void sendWaiting();
    void onConnectionGone();
    void finish(const std::shared_ptr<Pending>& pending, PayResult result);
    // It no longer holds up the next purchase.
    void release(Pending& pending);
    // A purchase paid for is announced once its chips have come, wherever the player has gone meanwhile: the new
    // balance in a notice beside the balance shown, and the coin rain.
    void awaitCredit(Chips balanceAtTap, std::vector<Node> about);
    void onBalance(Chips balance);
    void announceCredit();

    Services& m_services;
    std::shared_ptr<Pending> m_current;
    // Also those that no longer hold up the next purchase: their answers still count.
    std::vector<std::weak_ptr<Pending>> m_pendings;
    // Order replies still owed to orders given up: the replies carry nothing that names their order.
    int m_owed = 0;
    // Order numbers kept across runs, the last hundred, oldest first: more than any player buys between two replies.
    // What an earlier run kept is outside input: only order numbers are read back, and no more of them than are kept.
    class KeptNumbers {
    public:
        KeptNumbers(GameDataUtil& data, QString key) : m_data(data), m_key(std::move(key)) {}
        bool has(const QString& number);
        void add(const QString& number);

    private:
        GameDataUtil& m_data;
        QString m_key;
        std::optional<std::deque<QString>> m_numbers;
    };
    // The orders that this device has asked a channel to pay, in this run or an earlier one: a reply naming one again
    // is never paid again.
    KeptNumbers m_paid;
    // The orders that replies have named, in this run or an earlier one, whatever became of them: a number is new to
    // each order, so a reply naming one again is an old reply, never the answer to the order on its way. An old reply
    // of an earlier run, the answer to an order given up then, is no answer to this run's first order either.
    KeptNumbers m_heard;
    Lifetime m_owedWindow;
    // The balance before the purchase that waits for its chips, while one does.
    std::optional<Chips> m_creditAbove;
    std::vector<Node> m_creditAbout;
    Lifetime m_creditWindow;
};

} // namespace quorvel
