/*
 * Runs the screen where points buy prizes: a tabbed prize grid, the exchange, and a panel with the
 * rules and the points history. An exchange goes from onExchangeTap through the confirmation,
 * onConfirm and send to sendNow, and its reply to onExchange. So that points are not spent twice,
 * m_known keeps the player's own records from before it; if the reply is lost, askWhetherWent
 * reads the records again and compares, and onSettled acts on the result. History replies carry
 * the number of their opening, so late ones are dropped.
 */
#include "features/exchange/ExchangeMainView.h"

#include "core/Events.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "stage/Scrolling.h"

namespace quorvel {
namespace {

enum Code {
    ok = 200,
    notExist = 201,
    notExist2 = 202,
    addressWrong = 203,
    noPoints = 204,
    late = 205,
    late2 = 206,
    code207 = 207,
    limit = 208,
};
// The values are the tabid of a prize group and, less one, the index into tabNames: phone is 3, so
// its button is tabNames[2].
enum Tab { coins = 1, cashCard = 2, phone = 3, other = 4 };
constexpr std::array tabNames{"btnTabCoin", "btnTabCash", "btnTabPhone", "btnTabOther"};
constexpr int slots = 4;
// These three are compared with a prize's type and say which contact details it needs.
constexpr int noContact = 0;
constexpr int needsPhone = 1;
constexpr int needsAddress = 2;

QString exchangeFolder(Services& services)
{
    return services.addresses().exg;
}

} // namespace

ExchangeMainView::ExchangeMainView(Services& services)
    : Dialog(services, "exchange"), m_services(services), m_eventMetrics(find<Label>("measure")),
      m_history(
          services.clock, find<CellList>("lvHistory"), find("txtHistoryEmpty"), [this](int) { askScorePage(); }, {},
          PageJump::ToThePage)
{
    find<Label>("txtPoints").setText(services.formats.number_format(services.userInfo.score));
    // The category tabs stay hidden until onReceiveGoods finds a group for them.
    for (const char* name : tabNames)
        find(name).hide();
    find("btnGetPoints/redPoint").hide();
    find("btnTabHistory/redPoint").hide();
    m_grid.setCells(find<Template>("goodsRow"),
                    [this](const Node& cells, const PrizeRow& row, int) { fillPrizeRow(cells, row); });
    m_history.rows().setCells(find<Template>("scoreRow"),
                              [this](const Node& cell, const ScoreRow& row, int) { fillScoreRow(cell, row); });
    // Measured at the same wrap width that fillScoreRow gives the label; the two must agree or the
    // text will not fit its row. A text 30 high gives 54, raised to 64; one 60 high gives 84.
    m_history.rows().setRowHeights([this](const ScoreRow& row) {
        return std::max(64.0, m_eventMetrics.wrapped(row.event, eventWidth).height() + 24);
    });

    std::vector<TabRecord> goodsTabs{TabRecord::of(find("btnTabAll"), [this] { showGoods(m_goods); })};
    // The handler keeps the tab's number and looks its list up when tapped, since no goods have
    // arrived at this point.
    for (int tab = coins; tab <= other; ++tab)
        goodsTabs.push_back(TabRecord::of(find(tabNames[size_t(tab - 1)]), [this, tab] { showGoods(m_byTab[tab]); }));
    UiMgr::tabMgrEx(goodsTabs);
    goodsTabs.front().draw(true);
    const TabRecord ruleTab = TabRecord::of(find("btnTabRule"), [this] {
        find("pnlRuleText").show();
        find("pnlHistory").hide();
    });
    const TabRecord historyTab = TabRecord::of(find("btnTabHistory"), [this] { showHistory(); });
    UiMgr::tabMgrEx({ruleTab, historyTab});
    ruleTab.draw(true);
    historyTab.draw(false);

    services.ui.onClick(find("btnClose"), [this] { back(); });
    services.ui.onClick(find("btnGetPoints"), [this] { changePanel(Panel::Rules); });
    services.ui.onClick(find("btnGoods"), [this] { changePanel(Panel::Prize); });
    services.ui.onClick(find("btnContact"), [this] { m_services.dialogs.showDialog(routes::ExchangeAddressView); });
    services.ui.onClick(find("btnRecord"), [this] { m_services.dialogs.showDialog(routes::ExchangeRecordView); });
    services.ui.onClick(find("btnHelp"), [this] { askRules(true); });
    services.events.addEventListener(Events::userinfo, this, [this](const UserInfo& user) {
        find<Label>("txtPoints").setText(m_services.formats.number_format(user.score));
    });
    changePanel(Panel::Prize);
    // Until a goods list names a prize that needs one.
    find("btnContact").hide();
}

void ExchangeMainView::onShow(const ExchangeData& data)
{
    find("btnGetPoints/redPoint").setVisible(data.isRedPoint);
    find("btnTabHistory/redPoint").setVisible(data.isRedPoint);
    m_closeCallBack = data.closeCallBack;
    m_request.read<PrizeList>(CMD::CLIENT_GET_EXCHANGE_GOODS, Query("exchange.getList"),
                              [this](const PrizeList& prizes) { onReceiveGoods(prizes); },
                              {.whenDown = WhenDown::Toast});
}

void ExchangeMainView::clear()
{
    // Emptied before the call, so the callback runs once even if clear() comes again.
    if (auto callback = std::exchange(m_closeCallBack, {}))
        callback();
}

// --- Prize

void ExchangeMainView::onReceiveGoods(const PrizeList& prizes)
{
    m_goods.clear();
    m_byTab.clear();
    bool needsContact = false;
    const Node slotsPanel = find("pnlSlots");
    for (int place = 0; const PrizeGroup& group : prizes.groups) {
        // Counted before the checks, so a skipped group still uses up its place: with tabids 1, 9
        // and 3 the last goes to slot3 and slot2 stays free.
        const int slot = place++;
        if (group.tabid < coins || group.tabid > other || slot >= slots)
            continue;
        const Node tab = find(tabNames[size_t(group.tabid - 1)]);
        tab.setPosition(slotsPanel.find(QString("slot%1").arg(slot + 1)).position());
        tab.show();
        m_byTab[group.tabid] = group.list;
        // The "all" tab shows the accepted groups joined in the server's order.
        m_goods.insert(m_goods.end(), group.list.begin(), group.list.end());
        needsContact |= group.tabid == cashCard || group.tabid == phone;
    }
    find("btnContact").setVisible(needsContact);
    showGoods(m_goods);
}

void ExchangeMainView::showGoods(const std::vector<Prize>& goods)
{
    std::vector<PrizeRow> rows;
    for (size_t i = 0; i < goods.size(); ++i) {
        // A new row starts at every multiple of cellsInARow; the last row may be shorter, and no
        // goods give no rows.
        if (i % cellsInARow == 0)
            rows.emplace_back();
        rows.back().push_back(goods[i]);
    }
    m_grid.fill(std::move(rows));
}

void ExchangeMainView::fillPrizeRow(const Node& cells, const PrizeRow& row)
{
    for (int column = 0; column < cellsInARow; ++column) {
        const Node cell = cells.find(QString("cell%1").arg(column + 1));
        // A short last row has fewer prizes than cells; the spare cells are hidden and must not be
        // read from the row.
        cell.setVisible(column < std::ssize(row));
        if (column >= std::ssize(row))
            continue;
        const Prize& goods = row[size_t(column)];
        cell.find<Label>("txtName").setText(goods.name);
        const Button button = cell.find<Button>("btnExchange");
        button.setTitle(m_services.formats.getStringGold(double(goods.score)));
        // The prize is captured by value, so the tap does not depend on the row or list it came
        // from.
        button.onTap([this, goods] {
            m_services.ui.playClick();
            onExchangeTap(goods);
        });
        const Picture picture = cell.find<Picture>("imgGoods");
        // The gift icon is set before the download starts, so the cell has a picture until the
        // prize's own arrives.
        picture.setPicture("icon/gift");
        m_services.heads.download(exchangeFolder(m_services) + goods.img, picture);
    }
}

void ExchangeMainView::onExchangeTap(const Prize& goods)
{
    if (m_services.userInfo.score < goods.score)
        return showNotEnoughPoints();
    // Only a count of exactly 0 means sold out; a negative count passes.
    if (goods.count == 0)
        return m_services.ui.showToast(m_services.texts("exchange_late"));
    showCommonDialog(goods);
}

// OK leaves this dialog open, so its handle is kept for onExchange to close on success or when
// points are short. After other refusals it stays, and the player can press OK again.
void ExchangeMainView::showCommonDialog(const Prize& goods)
{
    m_services.dialogs.showDialog(routes::TipsDialogS, {.winType = TipsData::WinType::exchange,
                                                        .cbOk = owner().guard([this, goods](Weak<Dialog> dialog) {
                                                            m_tipsDialog = dialog;
                                                            onConfirm(goods);
                                                        }),
                                                        .isOkKeepOpen = true,
                                                        .itemicon = goods.img,
                                                        .excName = goods.name,
                                                        .excInfo = goods.descr,
                                                        .excScore = goods.score});
}

void ExchangeMainView::onConfirm(const Prize& goods)
{
    // Points are spent once: a second exchange is refused while one waits for its reply, and while the last one's
    // fate is unknown OK asks again what became of it.
    if (m_unsettled.owed()) {
        // The mode is Toast just around settle(), because the player asked: askWhetherWent, when
        // called from there, then tells of a lost connection. Afterwards the mode is Silent.
        m_askWhenDown = WhenDown::Toast;
        m_unsettled.settle();
        m_askWhenDown = WhenDown::Silent;
        return;
    }
    const Contact contact = Contact::load(m_services.gameData);
    // Type 0 needs nothing, type 1 a phone number, type 2 a phone number and an address. The name
    // is not checked here.
    const bool complete = goods.type == noContact || (goods.type == needsPhone && !contact.phonenum.isEmpty()) ||
                          (goods.type == needsAddress && !contact.phonenum.isEmpty() && !contact.address.isEmpty());
    // A type outside 0 to 2 goes no further, neither to the form nor to the server.
    if (goods.type != noContact && goods.type != needsPhone && goods.type != needsAddress)
        return;
    // A prize that needs no contact is sent with an empty one, so saved details do not leave the
    // device without need.
    if (complete)
        return send(goods, goods.type == noContact ? Contact{} : contact);
    // The form saves before it calls back, so the contact is loaded afresh here. The owed check is
    // repeated because an exchange may have lost its reply while the form was open.
    m_services.dialogs.showDialog(routes::ExchangeAddressView, {.callback = owner().guard([this, goods] {
                                      if (!m_unsettled.owed())
                                          send(goods, Contact::load(m_services.gameData));
                                  })});
}

void ExchangeMainView::send(const Prize& goods, const Contact& contact)
{
    // Without records from before the exchange, a lost reply could not be settled, so they are
    // read first. If that read fails, nothing is sent.
    if (m_known)
        return sendNow(goods, contact);
    askOwnRecords(WhenDown::Toast, [this, goods, contact] {
        if (!m_unsettled.owed())
            sendNow(goods, contact);
    });
}

void ExchangeMainView::sendNow(const Prize& goods, const Contact& contact)
{
    // Whichever way it ends without its reply, the exchange may have gone: the records tell.
    m_unsettled.send(goods, [&] {
        // The reply handler copies the prize because it runs later, when the references held by
        // the enclosing lambda are no longer valid.
        return m_request.change<ExchangeOutcome>(
            CMD::CLIENT_EXCHANGE,
            Query("exchange.change")
                .add("device", m_services.config.UDID)
                .add("uname", contact.name)
                .add("id", goods.id)
                .add("tabid", goods.tabid)
                .add("address", contact.address)
                .add("mobile", contact.phonenum)
                .add("type", goods.type),
            [this, goods](const ExchangeOutcome& outcome) {
                // Marked as answered before the outcome is shown, so onExchange starts with this
                // exchange no longer open.
                m_unsettled.answered();
                onExchange(outcome, goods);
            },
            {.hold = Held::screen(), .shade = UiMgr::dimmed, .onFailure = m_unsettled.unanswered()});
    });
}

// Reached from the server's reply and, with code ok, from onSettled when the records show that a
// lost exchange went through.
void ExchangeMainView::onExchange(const ExchangeOutcome& outcome, const Prize& goods)
{
    const LanguageMgr& texts = m_services.texts;
    const auto closeConfirmation = [this] {
        if (auto dialog = std::exchange(m_tipsDialog, {}))
            dialog->clearDialog();
    };
    switch (outcome.code) {
    case ok: {
        // The own records have a row more, which the next exchange is compared with.
        m_known.reset();
        closeConfirmation();
        std::optional<QString> second;
        if (goods.tabid == cashCard)
            second = texts("exchange_charge_password");
        else if (goods.tabid == coins)
            second = QString();
        m_services.dialogs.showDialog(routes::TipsDialogS, {.winType = TipsData::WinType::exchangeTisp,
                                                            .exchangeType = TipsData::ExchangeType::success,
                                                            .des = texts("exchange_succeed", goods.name),
                                                            .des2 = second});
        return;
    }
    case notExist:
    case notExist2:
        return m_services.ui.showToast(texts("exchange_goods_not_exist"));
    case addressWrong:
        m_services.ui.showToast(texts("exchange_address_wrong"));
        m_services.dialogs.showDialog(routes::ExchangeAddressView);
        return;
    case noPoints:
        // The confirmation goes first, because the message about missing points opens on the same
        // route.
        closeConfirmation();
        return showNotEnoughPoints();
    case late:
    case late2:
        return m_services.ui.showToast(texts("exchange_late"));
    case code207:
        return m_services.ui.showToast("207");
    case limit:
        return m_services.ui.showToast(texts("exchange_limit_tip", outcome.limit));
    // An unknown code changes nothing and leaves the confirmation open.
    default:
        return;
    }
}

// Callers wait in m_afterRecords, and the next reply runs all of them, whichever request it
// answers. A failure drops them unrun, so a caller must not count on `then` being called.
void ExchangeMainView::askOwnRecords(WhenDown whenDown, Callback then)
{
    m_afterRecords.push_back(std::move(then));
    m_request.read<ExchangeRecords>(CMD::CLIENT_GET_EXCHANGE_SELF_RECORD, Query("exchange.log").add("type", 1),
                                    [this](const ExchangeRecords& records) {
                                        m_records = records.rows;
                                        // What an exchange sent from now on is compared with; never records that may
                                        // hold one whose fate is owed.
                                        if (!m_unsettled.owed() && !m_unsettled.onItsWay())
                                            m_known = m_records;
                                        // The list is taken out before it is walked, so a callback
                                        // that asks again adds to a fresh list and not to the one
                                        // being read.
                                        for (const Callback& next : std::exchange(m_afterRecords, {}))
                                            next();
                                    },
                                    {.whenDown = whenDown, .onFailure = [this] { m_afterRecords.clear(); }});
}

void ExchangeMainView::askWhetherWent(const Prize& goods, std::function<void(bool went)> told)
{
    // Asked on the same connection, the records come after the exchange's own reply would have; without one, once
    // signed in again.
    askOwnRecords(m_askWhenDown, [this, goods, told = std::move(told)] {
        // With known records [B, A] and [C, B, A] read now, only C is looked at. If nothing was
        // known, or the newest known record is not found, the search covers all the records read.
        const std::vector<ExchangeRecord> known = m_known.value_or(std::vector<ExchangeRecord>{});
        // Newest first: what stands before the newest known record came after it.
        const auto newest = known.empty() ? m_records.end() : std::ranges::find(m_records, known.front());
        // Records are matched to the prize by name, so only a new record of that name counts as
        // this exchange.
        told(std::any_of(m_records.begin(), newest,
                         [&goods](const ExchangeRecord& record) { return record.name == goods.name; }));
    });
}

void ExchangeMainView::onSettled(const Prize& goods, bool went)
{
    // If the exchange did not go, these records become the baseline for the next one. If it did,
    // onExchange clears them again and the next exchange reads its own.
    m_known = m_records;
    if (went)
        return onExchange({.code = ok}, goods);
    m_services.ui.showToast(m_services.texts("exchange_not_sent"));
}

void ExchangeMainView::showNotEnoughPoints()
{
    m_services.dialogs.showDialog(routes::TipsDialogS,
                                  {.winType = TipsData::WinType::exchangeTisp,
                                   .cbOk = owner().guard([this](auto) { changePanel(Panel::Rules); }),
                                   .exchangeType = TipsData::ExchangeType::more});
}

// --- Panels, rules and the points history

void ExchangeMainView::changePanel(Panel panel)
{
    m_flag = panel;
    const bool goods = panel == Panel::Prize;
    for (const char* name : {"pnlGoods", "btnGetPoints", "btnRecord", "btnHelp"})
        find(name).setVisible(goods);
    find("btnContact").setVisible(goods);
    for (const char* name : {"pnlRules", "btnGoods"})
        find(name).setVisible(!goods);
    if (goods)
        return;
    // The text is fetched once and then reused; while it is empty, for instance after a failed
    // read, each opening of the panel asks again.
    if (m_ruleData.isEmpty())
        askRules(false);
    else
        setRuleText(m_ruleData);
}

void ExchangeMainView::back()
{
    // From the rules the close button leads back to the prizes; only from there does it close the
    // screen.
    if (m_flag == Panel::Rules)
        return changePanel(Panel::Prize);
    clearDialog();
}

// One request serves two places: the popup shows `explain` and keeps nothing, while the panel
// shows `rule` and stores it in m_ruleData.
void ExchangeMainView::askRules(bool forPopup)
{
    m_request.read<ExchangeRules>(
        CMD::CLIENT_GET_EXCHANGE_RULE, Query("exchange.getExplain"),
        [this, forPopup](const ExchangeRules& rules) {
            if (!forPopup) {
                m_ruleData = rules.rule;
                return setRuleText(m_ruleData);
            }
            const Label text = Label::make(m_services.stage, rules.explain, 26, QColor(244, 199, 177));
            text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_services.dialogs.showDialog(routes::TipsDialogL,
                                          {.titleStr = m_services.texts("exchange_help"), .lvItemList = {text}});
        },
        // The explanation waits under the dimmed overlay; the rules tab fills itself with none.
        {.whenDown = WhenDown::Toast, .overlay = forPopup, .shade = UiMgr::dimmed});
}

void ExchangeMainView::setRuleText(const QString& text)
{
    // The first text shown stays for the life of the screen.
    const auto list = find<ListView>("lvRule");
    // An empty text adds no label, so a later one can still fill the list.
    if (text.isEmpty() || list.count() > 0)
        return;
    const Label label = Label::make(m_services.stage, text, 24);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWrapWidth(ruleWidth);
    list.append(label);
}

void ExchangeMainView::showHistory()
{
    find("pnlRuleText").hide();
    find("pnlHistory").show();
    // Opening the history counts as having seen it: both dots go, and the event carries false to
    // its listeners.
    find("btnGetPoints/redPoint").hide();
    find("btnTabHistory/redPoint").hide();
    m_services.events.dispatchEvent(Events::exchange, false);
    // A new cursor: what was asked before counts for nothing.
    ++m_historyOpening;
    // The opening number and the cursor are set before reload(), because askScorePage reads both
    // when it asks for a page.
    m_minid = 0;
    m_history.reload();
}

void ExchangeMainView::askScorePage()
{
    m_request.read<ScorePage>(
        CMD::CLIENT_GET_EXCHANGE_SCORE, Query("user.getScoreLog").add("minid", m_minid),
        [this, opening = m_historyOpening](ScorePage page) {
            // A page from an earlier opening would move the new cursor and mix its rows into the
            // list.
            if (opening != m_historyOpening)
                return;
            // A page with minid 0 leaves the cursor where it was.
            if (page.minid != 0)
                m_minid = page.minid;
            // Read before the rows are moved out; within the call below, the order in which the
            // two arguments are evaluated is not fixed.
            const bool none = page.rows.empty();
            m_history.arrived(std::move(page.rows), none);
        },
        {.whenDown = WhenDown::Toast, .timeOut = {}, .onFailure = [this, opening = m_historyOpening] {
             // A failure from an earlier opening is dropped too, so it cannot end the wait of the
             // current one.
             if (opening == m_historyOpening)
                 m_history.failed();
         }});
}

void ExchangeMainView::fillScoreRow(const Node& cell, const ScoreRow& row) const
{
    const bool english = m_services.config.language == Language::English;
    cell.find<Label>("txtAmount").setText(row.amount);
    // English builds the time from the timestamp, day first; other languages, and rows without a
    // timestamp, show the server's own text.
    cell.find<Label>("txtTime").setText(
        english && row.timeStamp ? m_services.formats.getTimeByTimestamp("%d/%m/%Y %H:%M", *row.timeStamp) : row.time);
    const Label event = cell.find<Label>("txtEvent");
    event.setWrapWidth(eventWidth);
    event.setText(row.event);
}

} // namespace quorvel
