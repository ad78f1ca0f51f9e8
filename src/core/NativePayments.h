// Hands an order to the phone's payment services. Off a phone nothing happens and nothing calls back.
#pragma once

#include "base/Types.h"
#include "core/NativeCaller.h"

namespace quorvel {

enum class StoreResult { Success, Disconnect, Failed };

class NativePayments {
public:
    using OnStoreResult = std::function<void(StoreResult)>;
    // Gets the native result code; "200" is paid.
    using OnCode = std::function<void(const QString& code)>;

    explicit NativePayments(NativeCaller native) : m_native(native) {}

    // Takes the server's order: `order`, `notifyurl`, and `googleid` or `iosid`.
    void purchaseAnItem(Owner owner, const Json& order, OnStoreResult onResult) const;

    void payBySMSV2(Owner owner, const QString& transactionId, const QString& currency, const QString& price,
                    const QString& itemName, OnCode onCode) const;
    // The publisher is "12call", "truemoney" or "bluecoins".
    void payByCashcard(Owner owner, Uid customerId, const QString& transactionId, const QString& itemName,
                       const QString& publisher, const QString& cardNo, const QString& serialNo, OnCode onCode) const;
    void payByWallet(Owner owner, Uid customerId, const QString& transactionId, const QString& price,
                     const QString& itemName, OnCode onCode) const;

private:
    void pay(Owner owner, const char* method, QJsonArray arguments, QJsonObject record, OnCode onCode) const;

    NativeCaller m_native;
};

} // namespace quorvel
