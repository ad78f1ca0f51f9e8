// The banker queue: who banks, who waits, the two rules of banking, and the button to join or leave.
#pragma once

#include "games/hundreds/Pages.h"
#include "routes/Hundreds.h"
#include "services/Waiting.h"
#include "ui/ListFiller.h"

namespace quorvel::hundreds {

class BankLayer : public Page {
public:
    explicit BankLayer(Services& services);

    void onShow(const BankQueueData& data);
    void sendBankList();

private:
    void onSocketBankList(const BankList& list);
    void fillRow(const Node& row, const RankRow& player) const;
    void onApply() const;
    // The table, unless the own player is its banker.
    BankSeat* tableToQueueAt() const;

    WeakFace<BankSeat> m_table;
    Registration m_queueHeard;
    bool IsShengQing = false;
    ListFiller<RankRow> m_rows;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel::hundreds
