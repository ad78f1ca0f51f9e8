#include "core/NativePayments.h"

#include <QHash>

namespace quorvel {
namespace {

constexpr auto slot = NativeCall::callbackSlot;

QString iosPublisherCode(const QString& publisher)
{
    static const QHash<QString, QString> codes{{"bluecoins", "10001"}, {"12call", "10002"}, {"truemoney", "10003"}};
    return codes.value(publisher, publisher);
}

// Android answers with a text, iOS with a record; iOS is never unreachable.
StoreResult storeResultOf(const Json& answer, bool ios)
{
    if (ios)
        return answer["result"].text() == "Succ" ? StoreResult::Success : StoreResult::Failed;
    if (answer.text() == "success")
        return StoreResult::Success;
    return answer.text() == "disconnect" ? StoreResult::Disconnect : StoreResult::Failed;
}

} // namespace

void NativePayments::purchaseAnItem(Owner owner, const Json& order, OnStoreResult onResult) const
{
    const QString notifyUrl = order["notifyurl"].text();
    const QJsonObject param{
        {"gameorder", order["order"].value()}, {"goodsid", order["iosid"].value()}, {"url", notifyUrl}};
    m_native({"purchaseAnItem", {order["googleid"].text(), notifyUrl + "&order=" + order["order"].text(), slot}},
             {"purchaseAnItem", QJsonObject{{"param", QString(Json(param).encode())}, {"callback", slot}}},
             owner.guard([onResult = std::move(onResult), ios = m_native.isIos()](const Json& answer) {
                 onResult(storeResultOf(answer, ios));
             }));
}

void NativePayments::payBySMSV2(Owner owner, const QString& transactionId, const QString& currency,
                                const QString& price, const QString& itemName, OnCode onCode) const
{
    pay(owner, "payBySMSV2", {transactionId, currency, price, itemName},
        {{"transactionID", transactionId}, {"currency", currency}, {"price", price}, {"propsName", itemName}},
        std::move(onCode));
}

void NativePayments::payByCashcard(Owner owner, Uid customerId, const QString& transactionId, const QString& itemName,
                                   const QString& publisher, const QString& cardNo, const QString& serialNo,
                                   OnCode onCode) const
{
    const QString customer = QString::number(customerId);
    // This call alone spells its transaction id in lower case.
    pay(owner, "payByCashcard", {customer, transactionId, itemName, publisher, cardNo, serialNo},
        {{"customID", customer},
         {"transactionid", transactionId},
         {"propsName", itemName},
         {"publisher", iosPublisherCode(publisher)},
         {"cardNo", cardNo},
         {"serialNo", serialNo}},
        std::move(onCode));
}

void NativePayments::payByWallet(Owner owner, Uid customerId, const QString& transactionId, const QString& price,
                                 const QString& itemName, OnCode onCode) const
{
    const QString customer = QString::number(customerId);
    pay(owner, "payByWallet", {customer, transactionId, price, itemName},
        {{"customID", customer}, {"transactionID", transactionId}, {"price", price}, {"propsName", itemName}},
        std::move(onCode));
}

void NativePayments::pay(Owner owner, const char* method, QJsonArray arguments, QJsonObject record, OnCode onCode) const
{
    arguments.append(slot);
    record.insert("callback", slot);
    m_native({method, arguments}, {method, record}, owner.guard([onCode = std::move(onCode)](const Json& answer) {
        onCode((answer.isObject() ? answer["code"] : answer).text());
    }));
}

} // namespace quorvel
