/*
 * Sells chips, memberships and props, and keeps each player's orders, purchase history and daily
 * limits as JSON in the player's extras. A real-money purchase takes two steps: the order is
 * matched against the tables of goods and stored as open, then a signed payment report marks it
 * paid and delivers the goods. Props take a single step and are paid for in chips. The quick
 * offers and the bankruptcy relief decide by the same stored orders and days. The constructor ties
 * this to the hall, the web API and the sign-in reply, so the SignIn module must be installed
 * before it.
 */
#include "server/Shop.h"

#include "server/Emblems.h"
#include "server/Membership.h"
#include "server/Profiles.h"
#include "server/Props.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "server/Svip.h"
#include "server/engagement/Engagement.h"
#include "wire/common_php.pb.h"

#include <QJsonArray>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace quorvel::server {
namespace {

constexpr int refused = 1;
// A prop that the player cannot afford: the reply suggests chips to buy.
constexpr int tooFewChips = 204;
// Sent in place of an empty list when the history has no rows.
constexpr int noRecords = 201;
// Answers an order for which goodsFor finds nothing, which includes an offer that the player has
// used up.
constexpr int notForSale = 404;
// Answers a report whenever credit returns false: for a repeat, but also for an unknown order or a
// card value that buys nothing.
constexpr int alreadyCredited = 409;
// The underscore is there because unsigned is a keyword.
constexpr int unsigned_ = 403;
// As long as a SHA-256 digest. It sizes only a key made here; one given in the options may have
// another length.
constexpr qsizetype storeKeyBytes = 32;
// Older rows drop off the history, but the orders themselves stay, so paidOrders still counts
// them.
constexpr int mostHistoryRows = 50;
// The days that one VIP purchase adds to the membership.
constexpr qint64 vipDays = 30;

constexpr int thailand = 4;

// A text of the shop in the two languages that it is read in.
struct Words {
    // Both texts are UTF-8, and both are null in an empty Words: coinList takes a null english to
    // mean that there is no text.
    const char* english;
    const char* thai;

    QString in(bool inThai) const { return QString::fromUtf8(inThai ? thai : english); }
};

// The language follows the player's region and is worked out at each call. Names written into
// orders and the history stay in the language of that moment.
bool readsThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

// The locale is fixed, so 1100000 reads "1,100,000" whatever the machine's own settings are.
QString grouped(Chips chips)
{
    return QLocale(QLocale::English).toString(chips);
}

// The name of chips bought, as the history lists it.
QString chipsName(Chips chips, bool thai)
{
    return thai ? "ชิป " + grouped(chips) : grouped(chips) + " chips";
}

// Prices are in baht. For a cash card the price is also the value that a payment report must name.
struct Pack {
    int price;
    Chips chips;
    // The line under the chips; a pack without one says its chips.
    Words rate;
};

// A pack's place here decides its gid, so a pack inserted in the middle shifts the gids of those
// after it. The bonus is measured against the first pack's 10,000 chips a baht: 100 baht would buy
// 1,000,000, and 1,100,000 is 10% more.
constexpr std::array packs{Pack{35, 350'000, {}}, Pack{100, 1'100'000, {"+10% bonus", "โบนัส +10%"}},
                           Pack{300, 3'600'000, {"+20% bonus", "โบนัส +20%"}},
                           Pack{1000, 13'000'000, {"+30% bonus", "โบนัส +30%"}}};
// What each value of a cash card buys.
constexpr std::array cards{
    Pack{50, 500'000, {"Card of 50", "บัตร 50 บาท"}},      Pack{90, 950'000, {"Card of 90", "บัตร 90 บาท"}},
    Pack{150, 1'650'000, {"Card of 150", "บัตร 150 บาท"}}, Pack{300, 3'600'000, {"Card of 300", "บัตร 300 บาท"}},
    Pack{500, 6'500'000, {"Card of 500", "บัตร 500 บาท"}}, Pack{1000, 13'000'000, {"Card of 1000", "บัตร 1000 บาท"}}};

// The price is in chips, unlike that of the other goods, because props are paid for from the
// balance.
struct PropGoods {
    const char* gid;
    int prop;
    int count;
    Chips price;
    Words name;
    Words desc;
};

// goodsList gives the horn picture to prop::horn and the rename picture to whatever else stands
// here, so a new kind of prop needs its own case there.
constexpr std::array props{
    PropGoods{"2101",
              prop::horn,
              5,
              50'000,
              {"Loudspeaker x5", "ลำโพง x5"},
              {"Say something to everybody in the lobby", "ประกาศถึงทุกคนในล็อบบี้"}},
    PropGoods{"2102",
              prop::renameCard,
              1,
              200'000,
              {"Rename card", "บัตรเปลี่ยนชื่อ"},
              {"Change your nickname once", "เปลี่ยนชื่อเล่นได้หนึ่งครั้ง"}},
};

// The level also makes the gid, 3000 + level. An order carries atOnce as its chips; daily is only
// shown in the listing, as grantVip is given the level and the days but no amount.
struct VipGoods {
    int level;
    int price;
    Chips atOnce;
    Chips daily;
    Words name;
};

// Gold first, as the shop lists them.
constexpr std::array vips{VipGoods{3, 300, 3'000'000, 120'000, {"Gold VIP", "VIP ทอง"}},
                          VipGoods{2, 150, 1'500'000, 60'000, {"Silver VIP", "VIP เงิน"}},
                          VipGoods{1, 50, 500'000, 20'000, {"Bronze VIP", "VIP ทองแดง"}}};

// An offer has one gid for all channels, while a pack has a different one on each.
struct Offer {
    const char* gid;
    int price;
    Chips chips;
    Words name;
};

// Open to a player without a paid order: a purchase of anything else ends it too.
constexpr Offer firstPurchase{"4001", 35, 1'000'000, {"First purchase pack", "แพ็กซื้อครั้งแรก"}};
constexpr Offer daily{"4002", 35, 1'000'000, {"Daily special", "ข้อเสนอประจำวัน"}};
// Also what buyProp suggests to a player who is short of chips.
constexpr Offer quickBuy{"4003", 35, 500'000, {"Chip pack", "แพ็กชิป"}};
constexpr Offer hundredsPack{"4004", 100, 1'500'000, {"Banker's chip pack", "แพ็กชิปเจ้ามือ"}};
// goodsFor searches this array, so an offer left out of it could be shown by quickPay but not
// ordered.
constexpr std::array offers{firstPurchase, daily, quickBuy, hundredsPack};

// The channels whose orders fix their price when placed. goodsFor deals with cash cards before it
// asks this, since a card's value is known only from the report.
bool isRealMoney(int type)
{
    return paytype::isStore(type) || paytype::isSms(type) || type == paytype::linePay;
}

// The channel's number leads and the row counts from 1: row 0 of a channel numbered 12 is "1201".
// The two digits for the row leave room for 99 rows.
QString coinGid(int type, size_t index)
{
    return QString::number(type * 100 + int(index) + 1);
}

// Serves both the listing and the lookup in goodsFor, so that the gids shown are the gids
// accepted. The rows must keep the order of the table, because goodsFor uses a row's index to
// reach into packs.
QJsonArray coinList(int type, bool thai)
{
    QJsonArray list;
    // The two arrays differ in length and so in type; viewing both as spans gives the conditional
    // a single type. The const reference keeps that temporary span alive to the end of the
    // function.
    const auto& table = paytype::isCashCard(type) ? std::span<const Pack>(cards) : std::span<const Pack>(packs);
    for (size_t index = 0; index < table.size(); ++index) {
        const Pack& pack = table[index];
        list.append(QJsonObject{{"gid", coinGid(type, index)},
                                {"img", paytype::isCashCard(type) ? "card.png" : "coins.png"},
                                {"rate", pack.rate.english ? pack.rate.in(thai) : chipsName(pack.chips, thai)},
                                {"money", QString::number(pack.price)},
                                {"gold", QString::number(pack.chips)}});
    }
    return list;
}

// The row has no keys, so a value's place is its meaning. A perk that the level lacks becomes an
// empty string rather than being left out, which keeps the price and the gid in their places: for
// silver the seventh value is empty, followed by "150" and "3002".
QJsonArray vipOffer(const VipGoods& vip, bool thai)
{
    const auto line = [thai](bool has, Words words) { return has ? words.in(thai) : QString(); };
    // The first three lines: chips at once, chips a day for the month, and the props to throw.
    return {vip.atOnce,
            vip.daily,
            10 * vip.level,
            line(true, {"VIP mark beside your name", "สัญลักษณ์ VIP ข้างชื่อ"}),
            line(true, {"VIP faces at the tables", "อีโมจิ VIP ที่โต๊ะ"}),
            line(vip.level >= 2, {"More friends", "เพิ่มเพื่อนได้มากขึ้น"}),
            line(vip.level >= 3, {"Chip transfer", "โอนชิปได้"}),
            QString::number(vip.price),
            QString::number(3000 + vip.level)};
}

// The bytes come from the system's generator and not from the server's seeded Random, so the key
// cannot be worked out from the seed. The array may start uninitialized because every byte is
// overwritten.
QByteArray madeKey()
{
    QByteArray key(storeKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key;
}

} // namespace

// What an order will deliver, settled when it is placed. Price and chips stay 0 for a cash card
// until credit learns its value, and a vipLevel of 0 means that no membership comes with it.
struct Shop::Goods {
    QString name;
    int price = 0;
    Chips chips = 0;
    // A membership: 1 to 3.
    int vipLevel = 0;
};

// The handlers hold a pointer to this shop, so it must live for as long as the hall and the web
// API can call them.
Shop::Shop(Server& server)
    : m_server(server), m_storeKey(server.options.storeKey.isEmpty() ? madeKey() : server.options.storeKey)
{
    Hall& hall = server.hall;
    hall.onAction("pay.shop", [this](const Request& request) { request.reply(goodsList(request.player)); });
    hall.onAction("pay.order", [this](const Request& request) { order(request); });
    hall.onAction("pay.buyProp", [this](const Request& request) { buyProp(request); });
    hall.onAction("pay.quickPay", [this](const Request& request) { quickPay(request); });
    hall.onAction("pay.log", [](const Request& request) {
        // A copy: the currency added below reaches the reply, while the stored rows keep the bare
        // number.
        QJsonArray rows = request.player.extras["payLog"].toArray();
        if (rows.isEmpty())
            return request.refuse(noRecords);
        // The price column is shown as sent: with the currency, in the reader's language.
        const QString currency = readsThai(request.player) ? QString::fromUtf8(" บาท") : QString(" THB");
        for (QJsonValueRef row : rows) {
            QJsonObject entry = row.toObject();
            entry["money"] = entry["money"].toString() + currency;
            // toObject gave a copy of the row, so the change must be assigned back through the
            // reference: "35" becomes "35 THB".
            row = entry;
        }
        request.reply(rows);
    });
    hall.onAction("user.broke", [this](const Request& request) { broke(request); });
    hall.onAction("user.brokeReward", [this](const Request& request) { brokeReward(request); });
    // The stores report to the order's notification address, the other channels to the same action.
    server.web.onAction("pay.notify", [this](const Query& report) { return notify(report); });
    // The goods pictures, in the folder that the start-up names for them.
    for (const auto& [name, emblem] : {std::pair{"coins.png", Emblem::Coins},
                                       {"card.png", Emblem::CashCard},
                                       {"horn.png", Emblem::Horn},
                                       {"rename.png", Emblem::RenameCard}})
        server.web.publish(QString("good/") + name, drawEmblem(emblem));
    // The sign-in reply below sends this page's address, so the two names must stay the same.
    server.web.publish("webpay.html",
                       "<!doctype html><html><body style=\"margin:0;padding-top:120px;background:#2c1a58;color:#fff8ec;"
                       "font:32px sans-serif;text-align:center\"><p style=\"font-size:48px;color:#ffd95e\">Web pay</p>"
                       "<p>Purchases here are made through the shop's channels.</p>"
                       "<p><a href=\"test://close\" style=\"color:#f2c66b\">Close</a></p></body></html>");

    // Runs while SignIn is building its reply and edits the data in place, which replaces the
    // isPay of 0 that SignIn puts there.
    server.module<SignIn>().replying.listen(this, [this](Player& player, QJsonObject& data) {
        data["isPay"] = int(paidOrders(player) > 0);
        data["urlWebpay"] = m_server.web.cdn() + "webpay.html";
        data["iconWebpay"] = "";
    });
}

// The action named here must be the one that the constructor registers for payment reports.
QString Shop::notifyAddress() const
{
    return m_server.web.base() + "/api.php?act=pay.notify";
}

// Stored days are compared with this text for equality, so the daily limits lapse when the date of
// the server's clock changes, with no timer to reset them.
QString Shop::today() const
{
    return m_server.clock.wallTime().date().toString("yyyyMMdd");
}

QJsonObject Shop::goodsList(const Player& player) const
{
    const bool thai = readsThai(player);
    QJsonObject coins;
    // Walks the numbers between the two channels and skips the gaps, so it relies on apple being
    // the lowest and linePay the highest.
    for (int type = paytype::apple; type <= paytype::linePay; ++type) {
        if (paytype::isKnown(type))
            coins[QString::number(type)] = coinList(type, thai);
    }
    QJsonArray tools;
    for (const PropGoods& goods : props) {
        tools.append(QJsonObject{{"gid", goods.gid},
                                 {"img", goods.prop == prop::horn ? "horn.png" : "rename.png"},
                                 // The shop's cell has no name of its own: the description leads with it.
                                 {"desc", goods.name.in(thai) + "\n" + goods.desc.in(thai)},
                                 {"money", QString::number(goods.price)},
                                 {"local_name", goods.name.in(thai)}});
    }
    QJsonArray memberships;
    for (const VipGoods& vip : vips)
        memberships.append(vipOffer(vip, thai));
    return {{"1", coins}, {"2", tools}, {"3", memberships}};
}

// Searches the channel's packs, the memberships, the SVIP top-up and the offers in that order, and
// the first matching gid decides. The price and the chips come from the tables, never from the
// query.
std::optional<Shop::Goods> Shop::goodsFor(const Player& player, const Query& order) const
{
    const QString gid = order.value("gid");
    const int type = int(order.integer("paytype").value_or(0));
    const bool thai = readsThai(player);
    // The gid "1" stands for a card of any value. The price and chips are left at 0 for credit to
    // fill in.
    if (paytype::isCashCard(type))
        return gid == "1" ? std::optional<Goods>(Goods{.name = Words{"Cash card", "บัตรเงินสด"}.in(thai)}) : std::nullopt;
    if (!isRealMoney(type))
        return std::nullopt;
    // Only this channel's gids are listed, so one that belongs to another channel matches no pack.
    // On a channel numbered 12, "1202" is row 1: 1,100,000 chips for 100 baht.
    const QJsonArray listed = coinList(type, thai);
    for (qsizetype index = 0; index < listed.size(); ++index) {
        if (listed[index].toObject()["gid"].toString() == gid)
            return Goods{.name = chipsName(packs[size_t(index)].chips, thai),
                         .price = packs[size_t(index)].price,
                         .chips = packs[size_t(index)].chips};
    }
    // A membership is ordered as bought ("1"), renewed ("2") or upgraded ("3").
    const auto kind = order.integer("type");
    // The kind must be present and from 1 to 3, but it changes nothing else: a renewal costs and
    // gives the same as a first purchase.
    for (const VipGoods& vip : vips) {
        if (gid == QString::number(3000 + vip.level))
            return kind && *kind >= 1 && *kind <= 3
                       ? std::optional<Goods>(Goods{
                             .name = vip.name.in(thai), .price = vip.price, .chips = vip.atOnce, .vipLevel = vip.level})
                       : std::nullopt;
    }
    if (gid == QString::number(Svip::topUpGoods))
        return Goods{.name = Words{"SVIP top-up", "เติมเงิน SVIP"}.in(thai), .price = 100, .chips = 1'100'000};
    for (const Offer& offer : offers) {
        if (gid != offer.gid)
            continue;
        // The same two conditions by which quickPay chooses what to show; they have to change
        // together.
        if (gid == firstPurchase.gid && paidOrders(player) > 0)
            return std::nullopt;
        if (gid == daily.gid && paidToday(player))
            return std::nullopt;
        return Goods{.name = offer.name.in(thai), .price = offer.price, .chips = offer.chips};
    }
    return std::nullopt;
}

void Shop::order(const Request& request)
{
    if (const auto placed = placeOrder(request.player, request.query))
        return request.reply(*placed);
    request.refuse(notForSale, "Not for sale");
}

std::optional<QJsonObject> Shop::placeOrder(Player& player, const Query& query)
{
    const auto goods = goodsFor(player, query);
    if (!goods)
        return std::nullopt;
    // goodsFor reads a missing paytype as 0, so this dereference relies on 0 being no channel that
    // it accepts.
    const int type = int(*query.integer("paytype"));
    QJsonObject orders = player.extras["orders"].toObject();
    // The uid must come first, because credit finds the player by the text before the first dash.
    // The count of orders keeps the number unique for the player, as orders are not removed here:
    // the third order of player 1001 could be "1001-3-4821".
    const QString number = fill("%d-%d-%d", player.uid, orders.size() + 1, m_server.random.between(1000, 9999));
    // The goods are copied into the order, so a later change of the tables does not alter what an
    // open order delivers.
    orders[number] = QJsonObject{
        {"gid", query.value("gid")}, {"paytype", type},        {"name", goods->name}, {"price", goods->price},
        {"chips", goods->chips},     {"vip", goods->vipLevel}, {"state", "open"}};
    // toObject returned a copy, so the new order exists only once the whole object is put back.
    player.extras["orders"] = orders;
    m_server.accounts.saveSoon();
    return QJsonObject{{"order", number},
                       {"googleid", "quorvel.chips." + query.value("gid")},
                       {"iosid", "quorvel.chips." + query.value("gid")},
                       {"notifyurl", notifyAddress()},
                       {"price", QString::number(goods->price)},
                       {"name", goods->name}};
}

bool Shop::isSigned(const Query& report) const
{
    // The line feed keeps the two fields apart, so that digits cannot move from one to the other
    // under the same signature. For a card of 50 the signed text is "1001-3-4821", a line feed and
    // "50".
    const QByteArray signed_ = (report.value("order") + u'\n' + report.value("amount")).toUtf8();
    const QByteArray expected =
        QMessageAuthenticationCode::hash(signed_, m_storeKey, QCryptographicHash::Sha256).toHex();
    // toHex writes lower case, so a signature sent in capitals is accepted as well.
    const QByteArray given = report.value("sign").toLatin1().toLower();
    // Compared in full whatever differs, so that the time taken tells nothing of the key.
    if (given.size() != expected.size())
        return false;
    // Collects the bits in which any pair of characters differs, and stays 0 only if all are
    // equal. The sizes are known to match by now, so given is not read past its end.
    char differs = 0;
    for (qsizetype at = 0; at < expected.size(); ++at)
        differs = char(differs | (given[at] ^ expected[at]));
    return differs == 0;
}

// As a store's receipt is checked: a report that the store did not sign credits nothing, whoever posts it.
QJsonObject Shop::notify(const Query& report)
{
    if (!isSigned(report))
        return {{"code", unsigned_}, {"msg", "Not signed by the store"}};
    const QString order = report.value("order");
    if (!credit(order, report))
        return {{"code", alreadyCredited}, {"msg", "Nothing to credit"}};
    return {{"code", payment::paid}, {"msg", "Credited"}};
}

// Does not look at the signature: notify has checked it by then, and any other caller must answer
// for the report itself.
bool Shop::credit(const QString& number, const Query& report)
{
    Player* player = m_server.accounts.find(number.section(u'-', 0, 0).toLongLong());
    if (!player)
        return false;
    QJsonObject orders = player->extras["orders"].toObject();
    QJsonObject order = orders[number].toObject();
    // An unknown number yields an empty object without a state, so this one test turns away both
    // missing and paid orders.
    if (order["state"].toString() != "open")
        return false;
    const int type = order["paytype"].toInt();
    if (paytype::isCashCard(type)) {
        // The card's value decides what it buys.
        const auto value = report.integer("amount");
        // A report without a readable amount becomes -1, which no card costs. An amount of 90
        // finds 950,000 chips; 60 finds nothing, and the order stays open for a later report.
        const auto card = std::ranges::find(cards, value.value_or(-1), &Pack::price);
        if (card == cards.end())
            return false;
        order["price"] = card->price;
        order["chips"] = card->chips;
        order["name"] = chipsName(card->chips, readsThai(*player));
    }
    // Marked and stored before the delivery, so that whatever the delivery sets off already finds
    // the order paid.
    order["state"] = "paid";
    orders[number] = order;
    player->extras["orders"] = orders;
    deliver(*player, order);
    return true;
}

void Shop::deliver(Player& player, const QJsonObject& order)
{
    const qint64 now = m_server.clock.wallTime().toSecsSinceEpoch();
    if (const int level = order["vip"].toInt(); level > 0)
        grantVip(player, level, int(vipDays), m_server.clock.wallTime());
    // Every top-up climbs the SVIP ladder and counts towards the top-up activity.
    Svip::addRecharge(player, order["price"].toInt());
    m_server.module<Engagement>().addTopUp(player, order["price"].toInt());
    // The day of payment counts, not the day of the order: one placed before midnight and paid
    // after it uses up the new day's special.
    if (order["gid"].toString() == daily.gid)
        player.extras["dailyBoughtOn"] = today();
    QJsonArray log = player.extras["payLog"].toArray();
    // Newest first, so that the trimming below takes the oldest rows from the end.
    log.prepend(QJsonObject{{"name", order["name"]},
                            {"money", QString::number(order["price"].toInt())},
                            {"time", m_server.clock.wallTime().toString("dd/MM/yyyy HH:mm")},
                            {"timeStamp", now}});
    while (log.size() > mostHistoryRows)
        log.removeLast();
    player.extras["payLog"] = log;
    m_server.accounts.saveSoon();
    player.send(
        hallBroadcast(HallEvent::Purchased, {{"ext", QJsonObject{{"price", QString::number(order["price"].toInt())},
                                                                 {"name", order["name"]},
                                                                 {"type", order["paytype"]}}}}));
    // The grant tells the player of the new balance.
    m_server.accounts.grant(player, order["chips"].toInteger());
}

int Shop::openOrders(const Player& player) const
{
    const QJsonObject orders = player.extras["orders"].toObject();
    return int(std::ranges::count_if(
        orders, [](const QJsonValue& order) { return order.toObject()["state"].toString() == "open"; }));
}

// Counts paid orders of every kind, cards and memberships included.
int Shop::paidOrders(const Player& player) const
{
    const QJsonObject orders = player.extras["orders"].toObject();
    return int(std::ranges::count_if(
        orders, [](const QJsonValue& order) { return order.toObject()["state"].toString() == "paid"; }));
}

// Speaks of the daily special only: deliver sets this day for no other goods, so a pack bought
// today leaves it false.
bool Shop::paidToday(const Player& player) const
{
    return player.extras["dailyBoughtOn"].toString() == today();
}

void Shop::buyProp(const Request& request)
{
    const QString gid = request.query.value("gid");
    const auto goods = std::ranges::find_if(props, [&](const PropGoods& item) { return gid == item.gid; });
    if (goods == props.end())
        return request.refuse(refused, "Not for sale");
    Player& player = request.player;
    // The charge comes before the props are added, so a failed one ends the purchase with nothing
    // handed out.
    if (!m_server.accounts.charge(player, goods->price)) {
        const QJsonObject suggestion{
            {"money", QString::number(quickBuy.price)}, {"gold", quickBuy.chips}, {"gid", quickBuy.gid}};
        request.replyWhole(
            {{"code", tooFewChips}, {"msg", "Not enough chips"}, {"data", QJsonObject{{"quickGood", suggestion}}}});
        return;
    }
    addProps(player, goods->prop, goods->count);
    m_server.accounts.saveSoon();
    request.replyWhole(
        {{"code", 200},
         {"msg", readsThai(player) ? "ซื้อ " + goods->name.in(true) + " แล้ว" : "You bought " + goods->name.in(false)},
         {"data", QJsonObject()}});
}

// Shows offers without placing an order. Type 1 gives the first purchase pack until some order is
// paid, then the daily special; types 3 and 5 share one pack. A missing type counts as 0 and is
// refused, as is 4.
void Shop::quickPay(const Request& request)
{
    const Player& player = request.player;
    const bool thai = readsThai(player);
    const auto offerOf = [](const Offer& offer) {
        return QJsonObject{{"gold", offer.chips}, {"money", QString::number(offer.price)}, {"gid", offer.gid}};
    };
    switch (request.query.integer("qtype").value_or(0)) {
    case 1: {
        if (paidOrders(player) == 0) {
            // The text below repeats the chips and the price of the offer, so it must be changed
            // along with the constant.
            QJsonObject first = offerOf(firstPurchase);
            // The offer's texts name their own currency.
            first["desc"] = thai ? "ชิป 1,000,000 ในราคา 35 บาท@สำหรับการซื้อครั้งแรกเท่านั้น@ครั้งเดียวเท่านั้น"
                                 : "1,000,000 chips for 35 THB@Only for your first purchase@Once, never again";
            first["local_name"] = firstPurchase.name.in(thai);
            return request.reply(first);
        }
        // Once a day; after it, "desc" is missing and the lobby says to come back tomorrow.
        if (paidToday(player))
            return request.reply(QJsonObject());
        QJsonObject special = offerOf(daily);
        // An English price gets the currency and "Only" on the phone; a Thai one is shown as it comes, so it says them.
        special["desc"] = thai ? "66.7%@วันนี้เท่านั้น@1,000,000@เพียง 35 บาท" : "66.7%@Today only@1,000,000@35";
        special["local_name"] = daily.name.in(thai);
        return request.reply(special);
    }
    case 2:
        return request.reply(offerOf(hundredsPack));
    case 3:
    case 5:
        return request.reply(offerOf(quickBuy));
    default:
        return request.refuse(refused);
    }
}

// The count is stored with its day, and a record of another day counts as 0, so nothing has to
// clear it.
int Shop::reliefsToday(const Player& player) const
{
    const QJsonObject taken = player.extras["reliefs"].toObject();
    return taken["day"].toString() == today() ? taken["times"].toInt() : 0;
}

// Only reports; brokeReward does the granting. "current" includes the relief on offer: with one
// taken and 1,500 chips it is 2 and "gold" is 20,000, while with 5,000 chips it is 1 and "gold" is
// 0.
void Shop::broke(const Request& request) const
{
    const Player& player = request.player;
    const int taken = reliefsToday(player);
    const bool usedUp = taken >= reliefsPerDay;
    const bool poor = player.money() < bankruptcyFloor;
    request.reply(QJsonObject{{"current", taken + int(poor && !usedUp)},
                              {"count", reliefsPerDay},
                              {"gold", poor && !usedUp ? reliefChips : 0},
                              {"done", int(usedUp)}});
}

void Shop::brokeReward(const Request& request)
{
    Player& player = request.player;
    common_php_pb::Brokereward reward;
    const int taken = reliefsToday(player);
    // Checked afresh, since broke reserves nothing and the balance may have changed since. Exactly
    // 2,000 chips is already too many. The answer is then a reward of 0, not a refusal.
    if (taken >= reliefsPerDay || player.money() >= bankruptcyFloor) {
        reward.set_gold(0);
        return request.reply(reward);
    }
    // Replaces the whole record, so the first relief of a day writes over the count of an earlier
    // one.
    player.extras["reliefs"] = QJsonObject{{"day", today()}, {"times", taken + 1}};
    m_server.accounts.grant(player, reliefChips);
    reward.set_gold(reliefChips);
    request.reply(reward);
}

} // namespace quorvel::server
