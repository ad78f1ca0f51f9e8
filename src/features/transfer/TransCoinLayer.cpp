/*
 * Sends chips to another player and shows the past transfers, taking care that a transfer whose
 * reply is lost is not sent twice. OK leads through sendTransfer to send, which needs m_known, the
 * history from before the transfer, and fetches it first when there is none. A readable reply goes
 * to onTransfer. Without one, askWhetherWent reads the history again, looks for the transfer among
 * the rows newer than m_known, and onSettled tells the player. The history page and its search
 * draw on m_all, the history as last received.
 */
#include "features/transfer/TransCoinLayer.h"

#include "core/Events.h"
#include "routes/Read.h"
#include "services/Services.h"

namespace quorvel {
namespace {

// The outcomes that onTransfer tells apart; a code outside them gets the general failure text.
enum Code { ok = 200, badTarget = 204, notEnough = 203, overLimit = 1002 };
// The captions of the chosen tab and of the other.
constexpr QColor chosenCaption(255, 220, 203);
constexpr QColor otherCaption(132, 70, 72);

} // namespace

QString TransferRow::time(Language language) const
{
    return string2time(date, language) + ' ' + string2time2(clock);
}

// The target and an amount of zero or more are required, since askWhetherWent compares rows by
// these two. The time is only for display, so a bad one does not cost the row.
std::optional<TransferRow> TransferRow::decode(const Json& record)
{
    // From 1970 to the end of the year 9999.
    constexpr qint64 lastSecond = 253'402'300'799;
    const auto touid = uidOf(record["touid"]);
    const auto num = record["num"].integer();
    if (!touid || !num || *num < 0)
        return std::nullopt;
    const auto stamp = record["timeStamp"].integer();
    // A stamp that is negative or beyond the last second is dropped while the row stays; fillRow
    // then falls back on the date and time texts.
    return TransferRow{
        .date = textOf(record["d"], 8),
        .clock = textOf(record["t"], 6),
        .touid = *touid,
        .timeStamp = stamp && *stamp >= 0 && *stamp <= lastSecond ? stamp : std::optional<qint64>(),
        .num = *num,
    };
}

std::optional<TransferHistory> TransferHistory::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    TransferHistory history;
    // A record that cannot be read is skipped without failing the rest. The order must stay as
    // received, because newerThan takes the first row for the newest.
    for (const Json& record : data.items()) {
        if (auto row = TransferRow::decode(record))
            history.rows.push_back(std::move(*row));
    }
    return history;
}

std::optional<TransferTarget> TransferTarget::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    return TransferTarget{textOf(data["nick"], nickLimit), uidOf(data["uid"])};
}

std::optional<TransferLimit> TransferLimit::decode(const Json& data)
{
    // A missing or negative limit fails the whole reply, and askLimit then empties its line; a
    // limit of 0 is a proper answer and is shown.
    const auto left = data["transferlimit"].integer();
    if (!left || *left < 0)
        return std::nullopt;
    return TransferLimit{*left};
}

// With rows C, B, A and known rows B, A the result is C alone; with nothing new it is empty. When
// the newest known row is no longer among the rows, all of them count as newer. Rows are matched
// on all their fields.
std::vector<TransferRow> newerThan(const std::vector<TransferRow>& rows, const std::vector<TransferRow>& known)
{
    if (known.empty())
        return rows;
    // Newest first: what stands before the newest known row came after it.
    const auto newest = std::ranges::find(rows, known.front());
    return {rows.begin(), newest};
}

TransCoinLayer::TransCoinLayer(Services& services) : Dialog(services, "TransCoinLayer"), m_services(services)
{
    m_id.setLimit(idLimit);
    m_amount.setLimit(amountLimit);
    m_search.setLimit(idLimit);
    m_search.setPlaceholder(QString(7, u' ') + services.texts("Please_input_id"));
    m_rows.setCells(find<Template>("row"),
                    [this](const Node& cell, const TransferRow& row, int) { fillRow(cell, row); });

    // The chosen tab takes no tap; the other is drawn anew only when it is chosen.
    find("btnTabTrans").onTap([this] { choose(Page::Transfer); });
    find("btnTabRecord").onTap([this] { choose(Page::History); });
    // Brings the tabs and panels in line with m_page, which starts at Transfer; choose returns
    // early for the current page and would not do it.
    drawTabs();
    find("pnlRecord").hide();

    m_id.onEdit([this](EditBox::Event event) {
        // A nick never stands beside an id that it is not the nick of.
        if (event == EditBox::Event::Changed)
            m_name.setText({});
        if (event == EditBox::Event::Ended && !m_id.text().isEmpty())
            lookUp(m_id.text());
    });
    // The search picture gives way while the field is being edited and comes back only if it is
    // left empty. The list is filtered on Returned, not at each change.
    m_search.onEdit([this](EditBox::Event event) {
        if (event == EditBox::Event::Began)
            find("imgSearch").hide();
        if (event == EditBox::Event::Ended)
            find("imgSearch").setVisible(m_search.text().isEmpty());
        if (event == EditBox::Event::Returned)
            search();
    });
    find("btnOk").onTap([this] { sendTransfer(); });
    find("btnClose").onTap([this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });

    // Keeps the shown balance current after onShow has set the first one.
    services.events.addEventListener(Events::userinfo, this, [this](const UserInfo& user) { showBalance(user.money); });
}

void TransCoinLayer::onShow(const TransCoinData& data)
{
    showBalance(data.gold);
    if (data.otherId) {
        // A prefilled id is shown whole, never cut into another player's.
        const QString id = asText(*data.otherId);
        // A prefilled id of 9 digits raises the limit from 8 to 9, while a shorter one leaves it
        // at 8. The limit has to be raised before the text is set.
        m_id.setLimit(std::max<int>(idLimit, int(id.size())));
        m_id.setText(id);
    }
    // Written after the id, since a Changed event of the id field empties the nick.
    if (data.niceName)
        m_name.setText(*data.niceName);
    askLimit();
    // Asked for at once, so that m_known is usually there by the first transfer and OK need not
    // wait for it.
    askHistory();
}

void TransCoinLayer::clear()
{
    m_request.settle();
}

void TransCoinLayer::choose(Page page)
{
    if (page == m_page)
        return;
    // Set before drawTabs and askHistory, which both go by m_page: the history's reply fills the
    // list only while the history page is chosen.
    m_page = page;
    drawTabs();
    find("pnlTrans").setVisible(page == Page::Transfer);
    find("pnlRecord").setVisible(page == Page::History);
    if (page == Page::Transfer) {
        // A longer prefilled id may have raised the limit; the emptied field goes back to the
        // usual one.
        m_id.setLimit(idLimit);
        m_id.setText({});
        m_amount.setText({});
        m_name.setText({});
        return;
    }
    m_search.setText({});
    find("imgSearch").show();
    askHistory();
}

void TransCoinLayer::drawTabs() const
{
    for (const auto& [name, page] :
         {std::pair{"btnTabTrans", Page::Transfer}, std::pair{"btnTabRecord", Page::History}}) {
        TabRecord::of(find(name), {}).draw(page == m_page);
        find<Label>(QString(name) + "/title").setColor(page == m_page ? chosenCaption : otherCaption);
    }
}

// Run at opening and after each transfer that went, because the transfer changes what is left. On
// failure the line is emptied, so no outdated amount stays in view.
void TransCoinLayer::askLimit()
{
    const Label line = find<Label>("txtLimit");
    m_request.read<TransferLimit>(CMD::TRANS_COIN_ENTER_STATUS, Query("svip.transferlimit"),
                                  [this, line](const TransferLimit& limit) {
                                      QString text = m_services.texts("TransGiftCoin",
                                                                      m_services.formats.number_format(limit.left));
                                      if (m_services.userInfo.svipLv < topSVipLevel)
                                          text += m_services.texts("TransGiftCoinLvSVip");
                                      line.setText(text);
                                  },
                                  {.onFailure = [line] { line.setText({}); }});
}

void TransCoinLayer::lookUp(const QString& id)
{
    // Each lookup hears its own reply; only the one for the id still typed may speak.
    m_request.read<TransferTarget>(
        CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", id),
        [this, id](const TransferTarget& target) {
            if (m_id.text() == id)
                m_name.setText(target.nick);
        },
        {.timeOut = {}, .replyOn = CMD::SERVER_GET_OTHER_USERINFO, .names = QString::number(id.toLongLong())});
}

void TransCoinLayer::sendTransfer()
{
    // Chips move once: while the last transfer's fate is unknown, OK asks again what became of it and sends nothing.
    if (m_unsettled.owed())
        return m_unsettled.settle();
    const QString id = m_id.text();
    if (id.isEmpty())
        return m_services.ui.showToast(m_services.texts("TransToIdFail"));
    // Thai and full-width digits go as the digits they are; anything else goes as typed, for the server to refuse.
    const auto typed = readAmount(m_amount.text());
    // The amount is fixed as text here, and the same text is both sent and kept in m_unsettled for
    // the later comparison.
    const QString amount = typed ? QString::number(*typed) : m_amount.text();
    if (m_known)
        return send(id, amount);
    // Without a history from before the transfer there would be nothing to compare with if its
    // reply were lost, so the history comes first. The id and amount are captured as they stood at
    // the tap. If the history fails, the transfer is not sent.
    askHistory([this, id, amount] { send(id, amount); });
}

void TransCoinLayer::send(const QString& id, const QString& amount)
{
    m_unsettled.send({id, amount}, [&] {
        return m_request.change<Outcome>(CMD::TRANS_COIN, Query("pay.goldBusiness").add("touid", id).add("num", amount),
                                         [this](const Outcome& outcome) {
                                             // Any outcome that can be read settles the transfer,
                                             // refusals included; only a missing reply leaves its
                                             // fate open.
                                             m_unsettled.answered();
                                             onTransfer(outcome.code);
                                         },
                                         // Whichever way it ends without its reply (a time-out, a lost connection, a
                                         // reply that cannot be read), the transfer may have gone: the history tells.
                                         {.hold = find("btnOk"), .onFailure = m_unsettled.unanswered()});
    });
}

// Success empties the form and renews limit and history. A refusal leaves the form as it is, so
// the player can correct it, and keeps m_known, as no chips moved.
void TransCoinLayer::onTransfer(int code)
{
    const LanguageMgr& texts = m_services.texts;
    switch (code) {
    case ok:
        emptyForm();
        m_services.ui.showToast(texts("TransSucc"), UiMgr::centre,
                                {find("titleTag"), find("btnTabTrans"), find("pnlTrans"), find("pnlRecord")});
        // The history has a row more, which the next transfer is compared with.
        m_known.reset();
        askHistory();
        return askLimit();
    case badTarget:
        return m_services.ui.showToast(texts("TransToIdFail"));
    case notEnough:
        return m_services.ui.showToast(texts("TransCoinNotEnough"));
    case overLimit:
        return m_services.ui.showToast(texts("TransUpperLimitCoin") + (m_services.userInfo.svipLv < topSVipLevel
                                                                           ? texts("TransUpperLimitCoinLvSVip")
                                                                           : QString()));
    default:
        return m_services.ui.showToast(texts("TransFail"));
    }
}

void TransCoinLayer::emptyForm()
{
    m_id.setLimit(idLimit);
    m_id.setText({});
    m_amount.setText({});
    m_name.setText({});
}

// Callers that need the history queue up in m_afterHistory, and the next reply serves all of them.
// A failure drops the queue, so what waited there does not run.
void TransCoinLayer::askHistory(Callback then)
{
    if (then)
        m_afterHistory.push_back(std::move(then));
    m_request.read<TransferHistory>(CMD::TRANS_COIN_LOG, Query("pay.goldBusinessLog"),
                                    [this](const TransferHistory& history) {
                                        // The queue is taken out before it is run, so a callback
                                        // that asks for the history again joins a new queue and
                                        // does not change the one being walked.
                                        const auto afterwards = std::exchange(m_afterHistory, {});
                                        // Stored before the callbacks run, because askWhetherWent
                                        // reads m_all and the waiting transfer needs m_known.
                                        m_all = history.rows;
                                        if (m_page == Page::History)
                                            m_rows.fill(m_all);
                                        // What a transfer sent from now on is compared with; never a history
                                        // that may hold it.
                                        if (!m_unsettled.owed() && !m_unsettled.onItsWay())
                                            m_known = m_all;
                                        for (const Callback& next : afterwards)
                                            next();
                                    },
                                    {.onFailure = [this] { m_afterHistory.clear(); }});
}

void TransCoinLayer::askWhetherWent(const Sent& sent, std::function<void(bool went)> told)
{
    // Asked on the same connection, the history comes after the transfer's own reply would have; without one, once
    // signed in again.
    askHistory([this, sent, told = std::move(told)] {
        // With no known history, all rows count as newer.
        const std::vector<TransferRow> newer = newerThan(m_all, m_known.value_or(std::vector<TransferRow>{}));
        // As the server reads them: "0700" went as 700.
        bool idRead = false;
        bool amountRead = false;
        const qint64 id = sent.id.toLongLong(&idRead);
        const qint64 amount = sent.amount.toLongLong(&amountRead);
        // A transfer sent as id "123" and amount "0700" went if a newer row has touid 123 and num
        // 700. An id or amount that is no whole number matches no row and is told as not gone.
        told(idRead && amountRead &&
             std::ranges::any_of(newer, [&](const TransferRow& row) { return row.touid == id && row.num == amount; }));
    });
}

// The history just read holds the answer, so it becomes the new m_known here; askHistory left
// m_known alone while the transfer was open. If the transfer did not go, the form keeps its
// entries for another try. If it went, the history need not be asked for again, only the limit.
void TransCoinLayer::onSettled(bool went)
{
    m_known = m_all;
    if (!went)
        return m_services.ui.showToast(m_services.texts("TransNotSent"));
    emptyForm();
    m_services.ui.showToast(m_services.texts("TransSucc"));
    askLimit();
}

// Filters m_all without a new request, and starts from the whole history each time, not from the
// rows shown. The id must match whole: "12" does not find 123. An empty field brings all rows
// back.
void TransCoinLayer::search()
{
    const QString id = m_search.text();
    std::vector<TransferRow> shown;
    std::ranges::copy_if(m_all, std::back_inserter(shown),
                         [&id](const TransferRow& row) { return id.isEmpty() || asText(row.touid) == id; });
    m_rows.fill(std::move(shown));
}

// The stamp is preferred over the server's texts. English separates the time with colons, the
// other languages with dots: 18:05:09 against 18.05.09.
void TransCoinLayer::fillRow(const Node& cell, const TransferRow& row) const
{
    const bool english = m_services.config.language == Language::English;
    cell.find<Label>("txtTime").setText(
        row.timeStamp
            ? m_services.formats.getTimeByTimestamp(english ? "%d/%m/%Y %H:%M:%S" : "%d/%m/%Y %H.%M.%S", *row.timeStamp)
            : row.time(m_services.config.language));
    cell.find<Label>("txtId").setText(asText(row.touid));
    cell.find<Label>("txtNum").setText(m_services.formats.number_format(row.num));
}

void TransCoinLayer::showBalance(Chips gold) const
{
    find<Label>("txtGold").setText(m_services.formats.number_format(gold));
}

} // namespace quorvel
