// The prize exchange: prizes by tab for points, the contact they need, the rules and the points history.
#pragma once

#include "features/exchange/Contact.h"
#include "features/exchange/Goods.h"
#include "routes/Shop.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"
#include "ui/PagedList.h"

namespace quorvel {

class ExchangeMainView final : public Dialog {
public:
    static constexpr int cellsInARow = 4;
    static constexpr double ruleWidth = 900;
    static constexpr double eventWidth = 330;

    explicit ExchangeMainView(Services& services);

    void onShow(const ExchangeData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;
    void onBackKey() override { back(); }

private:
    enum class Panel { Prize = 1, Rules = 2 };
    using PrizeRow = std::vector<Prize>;

    void onReceiveGoods(const PrizeList& prizes);
    void showGoods(const std::vector<Prize>& goods);
    void fillPrizeRow(const Node& cells, const PrizeRow& row);
    void onExchangeTap(const Prize& goods);
    void showCommonDialog(const Prize& goods);
    void onConfirm(const Prize& goods);
    // Once the own records are known, which an exchange whose reply never came is compared with.
    void send(const Prize& goods, const Contact& contact);
    void sendNow(const Prize& goods, const Contact& contact);
    void onExchange(const ExchangeOutcome& outcome, const Prize& goods);
    void askOwnRecords(WhenDown whenDown, Callback then);
    // An exchange that ended without its reply may have gone all the same: the own records say whether it did.
    void askWhetherWent(const Prize& goods, std::function<void(bool went)> told);
    void onSettled(const Prize& goods, bool went);
    void showNotEnoughPoints();

    void changePanel(Panel panel);
    void back();
    void askRules(bool forPopup);
    void setRuleText(const QString& text);
    void showHistory();
    void askScorePage();
    void fillScoreRow(const Node& cell, const ScoreRow& row) const;

    Services& m_services;
    // In the font of a history row's event.
    const TextMetrics m_eventMetrics;
    Panel m_flag = Panel::Prize;
    std::vector<Prize> m_goods;
    std::map<int, std::vector<Prize>> m_byTab;
    Callback m_closeCallBack;
    // The exchange on its way, and the one that ended without its reply (a time-out, the back key, a lost
    // connection): nothing more goes until the own records say whether it went.
    Unsettled<Prize> m_unsettled{m_services, this,
                                 [this](const Prize& goods, auto told) { askWhetherWent(goods, std::move(told)); },
                                 [this](const Prize& goods, bool went) { onSettled(goods, went); }};
    // Whether asking the records says that the connection is down: only when OK was tapped.
    WhenDown m_askWhenDown = WhenDown::Silent;
    // The own records as last heard, before the exchange on its way; unknown until they come and after each success.
    std::optional<std::vector<ExchangeRecord>> m_known;
    std::vector<ExchangeRecord> m_records;
    std::vector<Callback> m_afterRecords;
    Weak<Dialog> m_tipsDialog;
    QString m_ruleData;
    qint64 m_minid = 0;
    // Counts the reloads of the history: a page asked for before the last one counts for nothing.
    int m_historyOpening = 0;
    ListFiller<PrizeRow> m_grid{find<CellList>("lvGoods")};
    PagedList<ScoreRow> m_history;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
