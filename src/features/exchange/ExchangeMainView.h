// The prize exchange: prizes by tab for points, the contact they need, the rules and the points history.
#pragma once

#include "features/exchange/Contact.h"
#include "features/exchange/Goods.h"
#include "routes/Shop.h"
#include "services/Waiting.h"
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

    void onReceiveGoods(const Json& data);
    void showGoods(const std::vector<Prize>& goods);
    void fillPrizeRow(const Node& cells, const PrizeRow& row);
    void onExchangeTap(const Prize& goods);
    void showCommonDialog(const Prize& goods);
    void onConfirm(const Prize& goods);
    // Once the own records are known, which an exchange after a cut is compared with.
    void send(const Prize& goods, const Contact& contact);
    void sendNow(const Prize& goods, const Contact& contact);
    void onExchange(const Json& reply);
    void askOwnRecords(Callback then);
    void onSignedInAgain();
    void showNotEnoughPoints();

    void changePanel(Panel panel);
    void back();
    void askRules(bool forPopup);
    void setRuleText(const QString& text);
    void showHistory();
    void askScorePage();
    void fillScoreRow(const Node& cell, const ScoreRow& row) const;

    Services& m_services;
    Panel m_flag = Panel::Prize;
    std::vector<Prize> m_goods;
    std::map<int, std::vector<Prize>> m_byTab;
    Callback m_closeCallBack;
    // The exchange in flight: what its reply reports, whichever confirmation shows by then.
    std::optional<Prize> m_sent;
    // The connection broke while it was on its way: nothing more goes until the own records say whether it went.
    bool m_unsettled = false;
    // The own records as last heard, before the exchange on its way; unknown until they come and after each success.
    std::optional<std::vector<ExchangeRecord>> m_known;
    std::vector<ExchangeRecord> m_records;
    std::vector<Callback> m_afterRecords;
    Weak<Dialog> m_tipsDialog;
    QString m_ruleData;
    qint64 m_minid = 0;
    // Page requests sent before the last switch to the history, whose replies are still to come and count for nothing.
    int m_pagesInFlight = 0;
    int m_stalePages = 0;
    ListFiller<PrizeRow> m_grid{find<CellList>("lvGoods")};
    PagedList<ScoreRow> m_history;
    Waiting m_request{m_services, *this};
    Waiting m_pages{m_services, *this};
    Waiting m_exchange{m_services, *this};
    Waiting m_ownRecords{m_services, *this};
    OverlayHold m_exchangeOverlay;
    Lifetime m_exchangeOverlayTime{owner()};
};

} // namespace quorvel
