// The records of past prize exchanges: the player's own, and everybody's.
#pragma once

#include "features/exchange/Goods.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class ExchangeRecordView final : public Dialog {
public:
    explicit ExchangeRecordView(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

private:
    void ask(bool own);
    void fillRow(const Node& cell, const ExchangeRecord& record) const;

    Services& m_services;
    ListFiller<ExchangeRecord> m_rows{find<CellList>("lvRecord"), find("txtEmpty")};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
