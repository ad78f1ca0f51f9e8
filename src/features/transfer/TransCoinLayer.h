// The chip transfer: chips to another player by id, within the day's limit, and the list of past transfers.
#pragma once

#include "routes/Transfer.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

// One past transfer, as the history shows it.
struct TransferRow {
    // The server's date (YYYYMMDD) and time (HHMMSS) texts, cut to their lengths; shown when there is no time stamp.
    QString date;
    QString clock;
    Uid touid = 0;
    std::optional<qint64> timeStamp;
    Chips num = 0;

    bool operator==(const TransferRow&) const = default;
    // DD/MM/YYYY HH.MM.SS from the date and time texts.
    QString time(Language language) const;
    // Nothing for a record without a target or a whole amount.
    static std::optional<TransferRow> decode(const Json& record);
};

// What is left of the day's transfer limit: a whole number of chips, not below nothing.
struct TransferLimit {
    Chips left = 0;

    bool operator==(const TransferLimit&) const = default;
    static std::optional<TransferLimit> decode(const Json& data);
};

// The whole history: the records that read, in the reply's order. Nothing for a reply whose data is no list.
struct TransferHistory {
    std::vector<TransferRow> rows;

    static std::optional<TransferHistory> decode(const Json& data);
};

// The other player's nick, cut to what a name line can hold.
struct TransferTarget {
    static constexpr qsizetype nickLimit = 64;

    QString nick;
    // Whose nick it is, when the reply says: a lookup of one id never shows another's.
    std::optional<Uid> uid;

    bool operator==(const TransferTarget&) const = default;
    std::optional<QString> names() const { return uid ? std::optional(QString::number(*uid)) : std::nullopt; }
    static std::optional<TransferTarget> decode(const Json& data);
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
    void drawTabs() const;
    void askLimit();
    void lookUp(const QString& id);
    void sendTransfer();
    void send(const QString& id, const QString& amount);
    void onTransfer(int code);
    void emptyForm();
    // The history, for the list and as what a transfer without its reply is compared with; `then` runs once it has
    // come.
    void askHistory(Callback then = {});
    struct Sent;
    // A transfer that ended without its reply may have gone all the same: the history says whether it did.
    void askWhetherWent(const Sent& sent, std::function<void(bool went)> told);
    void onSettled(bool went);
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
    // A transfer: the id and the amount as sent.
    struct Sent {
        QString id;
        QString amount;
    };
    // The transfer on its way, and the one that ended without its reply (a time-out, a lost connection): nothing more
    // goes until the history says whether it went.
    Unsettled<Sent> m_unsettled{m_services, this,
                                [this](const Sent& sent, auto told) { askWhetherWent(sent, std::move(told)); },
                                [this](const Sent&, bool went) { onSettled(went); }};
    ListFiller<TransferRow> m_rows{find<CellList>("lvRecord"), find("txtEmpty")};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
