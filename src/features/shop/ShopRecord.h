// The purchase history, and the two formatters of the server's compact dates and times.
#pragma once

#include "core/Config.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

struct Services;

struct PurchaseRow {
    static constexpr qsizetype textLimit = 100;

    QString name;
    QString money;
    // The server's own time text, which Thai rows always show.
    QString time;
    // Seconds since 1970, shown only in English.
    std::optional<qint64> timeStamp;

    bool operator==(const PurchaseRow&) const = default;
};

// The purchase history: the rows of any reply, newest first, and whether the server says there are none yet (code
// 201). Rows that are not objects are skipped, a list that is absent is empty, texts are cut to their bound, and a
// time no date can have counts as none. Nothing for a reply without a whole code.
struct PurchaseHistory {
    std::vector<PurchaseRow> rows;
    bool none = false;

    bool operator==(const PurchaseHistory&) const = default;
    static std::optional<PurchaseHistory> decodeReply(const Json& reply);
};

class ShopRecord final : public Dialog {
public:
    explicit ShopRecord(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

private:
    void show(const PurchaseHistory& history);

    Services& m_services;
    ListFiller<PurchaseRow> m_rows{find<CellList>("lvRecord"), find("txtEmpty")};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
