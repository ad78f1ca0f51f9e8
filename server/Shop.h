// The shop and its ledger: the goods on sale, orders, the reports of the stores and pay channels that credit them,
// props bought with chips, the purchase history, the chip offers and the bankruptcy relief.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"
#include "server/Request.h"
#include "wire/PayTypes.h"
#include "wire/Query.h"

#include <QJsonArray>

namespace quorvel::server {

class Server;

// What a channel reports of a payment. The codes are those that the channels answer the client with.
namespace payment {
inline constexpr int paid = 200;
inline constexpr int cardUsed = 508;
inline constexpr int cardWrong = 509;
inline constexpr int cardExpired = 510;
} // namespace payment

class Shop : public Lifetime {
public:
    // Chips of the relief, and how many times a day it is granted.
    static constexpr Chips reliefChips = 20'000;
    static constexpr int reliefsPerDay = 3;
    // Below this a player may ask for the relief.
    static constexpr Chips bankruptcyFloor = 2000;

    explicit Shop(Server& server);

    // The key that a payment report must be signed with: a report credits only when its "sign" is the hex HMAC-SHA256,
    // under this key, of the order number, a line feed and the report's "amount" (empty when it names none).
    const QByteArray& storeKey() const { return m_storeKey; }
    bool isSigned(const Query& report) const;

    // Credits the order once: true when this report credited it. A second report of the same order, an order that
    // does not exist and a cash card's value that buys nothing change nothing.
    bool credit(const QString& order, const Query& report);
    // The orders of the player not yet paid, and those paid, in the order they were made.
    int openOrders(const Player& player) const;
    int paidOrders(const Player& player) const;
    // Takes an order as `pay.order` does, and gives the reply's `data`; nothing for goods that are not for sale.
    std::optional<QJsonObject> placeOrder(Player& player, const Query& order);
    // The address that stores report a purchase to, before "&order=" and the order number.
    QString notifyAddress() const;

private:
    struct Goods;

    void order(const Request& request);
    void buyProp(const Request& request);
    void quickPay(const Request& request);
    void broke(const Request& request) const;
    void brokeReward(const Request& request);
    QJsonObject notify(const Query& report);
    QJsonObject goodsList(const Player& player) const;
    std::optional<Goods> goodsFor(const Player& player, const Query& order) const;
    void deliver(Player& player, const QJsonObject& order);
    int reliefsToday(const Player& player) const;
    bool paidToday(const Player& player) const;
    QString today() const;

    Server& m_server;
    QByteArray m_storeKey;
};

} // namespace quorvel::server
