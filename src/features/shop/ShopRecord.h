// The purchase history, and the two formatters of the server's compact dates and times.
#pragma once

#include "core/Config.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

struct Services;

struct PurchaseRow {
    QString name;
    QString money;
    QString time;
    // Seconds since 1970, read only in English.
    std::optional<qint64> timeStamp;

    // Rows that are not objects are skipped; a list that is absent is empty.
    static std::vector<PurchaseRow> listOf(const Json& data, Language language);
};

class ShopRecord final : public Dialog {
public:
    explicit ShopRecord(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

private:
    void show(const Json& reply);

    Services& m_services;
    ListFiller<PurchaseRow> m_rows{find<CellList>("lvRecord"), find("txtEmpty")};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
