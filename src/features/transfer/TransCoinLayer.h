// The chip transfer: chips to another player by id, within the day's limit, and the list of past transfers.
#pragma once

#include "routes/Transfer.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

// One past transfer, as the history shows it.
struct TransferRow {
    // DD/MM/YYYY HH.MM.SS from the server's date and time texts; shown when there is no time stamp.
    QString time;
    QString amount;
    Uid touid = 0;
    std::optional<qint64> timeStamp;
    Chips num = 0;

    bool operator==(const TransferRow&) const = default;
    // Nothing for a record without a target or a whole amount.
    static std::optional<TransferRow> decode(const Json& record, const Formats& formats, Language language);
};

// What is left of the day's transfer limit: a whole number of chips, not below nothing.
struct TransferLimit {
    Chips left = 0;

    bool operator==(const TransferLimit&) const = default;
    static std::optional<TransferLimit> decode(const Json& data);
};

// The rows of the history that came after the newest of those known before; all of them when none was known.
std::vector<TransferRow> newerThan(const std::vector<TransferRow>& rows, const std::vector<TransferRow>& known);

class TransCoinLayer final : public Dialog {
public:
    static constexpr int idLimit = 8;
    static constexpr int amountLimit = 20;
    static constexpr int topSVipLevel = 10;

    explicit TransCoinLayer(Services& services);

    void onShow(const TransCoinData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;

private:
    enum class Page { Transfer, History };

    void choose(Page page);
    void askLimit();
    void lookUp(const QString& id);
    void onLookUp(const Json& reply);
    void sendTransfer();
    void send(const QString& id, const QString& amount);
    void onTransfer(const Json& reply);
    void emptyForm();
    // The history, for the list and as what a transfer after a cut is compared with; `then` runs once it has come.
    void askHistory(Callback then = {});
    void onSignedInAgain();
    void holdOk(bool held);
    void search();
    void fillRow(const Node& cell, const TransferRow& row) const;
    void showBalance(Chips gold) const;

    Services& m_services;
    EditBox m_id = find<EditBox>("txtId");
    EditBox m_amount = find<EditBox>("txtNum");
    EditBox m_search = find<EditBox>("txtSearch");
    Label m_name = find<Label>("txtName");
    Page m_page = Page::Transfer;
    std::vector<TransferRow> m_all;
    // The history as last heard, before the transfer on its way; unknown until it comes and after each success.
    std::optional<std::vector<TransferRow>> m_known;
    std::vector<Callback> m_afterHistory;
    // The transfer on its way: the id and the amount as sent.
    struct Sent {
        QString id;
        QString amount;
    };
    std::optional<Sent> m_sent;
    // The connection broke while it was on its way: nothing more goes until the history has said what became of it.
    bool m_unsettled = false;
    ListFiller<TransferRow> m_rows{find<CellList>("lvRecord"), find("txtEmpty")};
    // Name lookups sent and answered; a reply counts only when it answers the last one sent for the id still typed.
    int m_lookupsSent = 0;
    int m_lookupsAnswered = 0;
    QString m_lookedUp;
    Waiting m_request{m_services, *this};
    Waiting m_lookups{m_services, *this};
    // The transfer alone: it waits for its reply without a time-out, since a late success retried would send twice.
    Waiting m_transfer{m_services, *this};
};

} // namespace quorvel
