#include "features/transfer/TransCoinLayer.h"

#include "core/Events.h"
#include "services/Services.h"

namespace quorvel {
namespace {

enum Code { ok = 200, badTarget = 204, notEnough = 203, overLimit = 1002 };

} // namespace

std::optional<TransferRow> TransferRow::decode(const Json& record, const Formats& formats, Language language)
{
    const auto touid = record["touid"].integer();
    if (!touid)
        return std::nullopt;
    return TransferRow{
        .time = string2time(record["d"].text(), language) + ' ' + string2time2(record["t"].text()),
        .amount = formats.number_format(record["num"].text()),
        .touid = *touid,
        .timeStamp = record["timeStamp"].integer(),
    };
}

TransCoinLayer::TransCoinLayer(Services& services) : Dialog(services, "TransCoinLayer"), m_services(services)
{
    m_id.setLimit(idLimit);
    m_amount.setLimit(amountLimit);
    m_search.setLimit(idLimit);
    m_search.setPlaceholder(QString(7, u' ') + services.texts("Please_input_id"));
    m_rows.setCells(find<Template>("row"),
                    [this](const Node& cell, const TransferRow& row, int) { fillRow(cell, row); });

    UiMgr::tabMgrEx({TabRecord::of(find("btnTabTrans"), [this] { choose(Page::Transfer); }),
                     TabRecord::of(find("btnTabRecord"), [this] { choose(Page::History); })});
    TabRecord::of(find("btnTabTrans"), {}).draw(true);
    TabRecord::of(find("btnTabRecord"), {}).draw(false);
    find("pnlRecord").hide();

    m_id.onEdit([this](EditBox::Event event) {
        // A nick never stands beside an id that it is not the nick of.
        if (event == EditBox::Event::Changed)
            m_name.setText({});
        if (event == EditBox::Event::Ended && !m_id.text().isEmpty())
            lookUp(m_id.text());
    });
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

    services.events.addEventListener(Events::userinfo, this, [this](const UserInfo& user) { showBalance(user.money); });
    // What was waiting for a reply on the lost connection never hears of it: the controls are free again.
    services.socket.closed().listen(this, [this] {
        m_transfer.settle();
        m_lookups.settle();
        m_lookupsSent = m_lookupsAnswered = 0;
    });
}

void TransCoinLayer::onShow(const TransCoinData& data)
{
    showBalance(data.gold);
    if (data.otherId) {
        // A prefilled id is shown whole, never cut into another player's.
        const QString id = asText(*data.otherId);
        m_id.setLimit(std::max<int>(idLimit, int(id.size())));
        m_id.setText(id);
    }
    if (data.niceName)
        m_name.setText(*data.niceName);
    askLimit();
}

void TransCoinLayer::clear()
{
    m_transfer.settle();
}

void TransCoinLayer::choose(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    find("pnlTrans").setVisible(page == Page::Transfer);
    find("pnlRecord").setVisible(page == Page::History);
    if (page == Page::Transfer) {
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

void TransCoinLayer::askLimit()
{
    m_request.askJson(CMD::TRANS_COIN_ENTER_STATUS, Query("svip.transferlimit"),
                      [this](const Json& reply) {
                          const Label line = find<Label>("txtLimit");
                          line.setText({});
                          if (!isOk(reply))
                              return;
                          QString text = m_services.texts(
                              "TransGiftCoin", m_services.formats.number_format(reply["data"]["transferlimit"].text()));
                          if (m_services.userInfo.svipLv < topSVipLevel)
                              text += m_services.texts("TransGiftCoinLvSVip");
                          line.setText(text);
                      },
                      {.overlay = false});
}

void TransCoinLayer::lookUp(const QString& id)
{
    // Counted first: with the connection down, the failure comes before the call returns, and settles this one.
    ++m_lookupsSent;
    m_lookedUp = id;
    m_lookups.askJson(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", id),
                      [this](const Json& reply) { onLookUp(reply); },
                      {.overlay = false, .timeOut = {}, .replyOn = CMD::SERVER_GET_OTHER_USERINFO, .onFailure = [this] {
                           ++m_lookupsAnswered;
                       }});
}

void TransCoinLayer::onLookUp(const Json& reply)
{
    // The replies come in order on the one socket, whichever handler takes them: only the last one owed may speak.
    ++m_lookupsAnswered;
    if (m_lookupsAnswered != m_lookupsSent || m_id.text() != m_lookedUp || !isOk(reply))
        return;
    m_name.setText(reply["data"]["nick"].text());
}

void TransCoinLayer::sendTransfer()
{
    // Freed only by the reply, a lost connection or the dialog's end: a retry after a late success would send twice.
    if (m_transfer.busy())
        return;
    const QString id = m_id.text();
    if (id.isEmpty())
        return m_services.ui.showToast(m_services.texts("TransToIdFail"));
    m_transfer.askJson(CMD::TRANS_COIN, Query("pay.goldBusiness").add("touid", id).add("num", m_amount.text()),
                       [this](const Json& reply) { onTransfer(reply); }, {.overlay = false, .timeOut = {}});
}

void TransCoinLayer::onTransfer(const Json& reply)
{
    const LanguageMgr& texts = m_services.texts;
    switch (reply["code"].intOr(0)) {
    case ok:
        m_id.setLimit(idLimit);
        m_id.setText({});
        m_amount.setText({});
        m_name.setText({});
        m_services.ui.showToast(texts("TransSucc"), UiMgr::centre,
                                {find("titleTag"), find("btnTabTrans"), find("pnlTrans"), find("pnlRecord")});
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

void TransCoinLayer::askHistory()
{
    m_request.askJson(CMD::TRANS_COIN_LOG, Query("pay.goldBusinessLog"),
                      [this](const Json& reply) {
                          if (!isOk(reply))
                              return;
                          m_all.clear();
                          for (const Json& record : reply["data"].items()) {
                              if (auto row =
                                      TransferRow::decode(record, m_services.formats, m_services.config.language))
                                  m_all.push_back(std::move(*row));
                          }
                          m_rows.fill(m_all);
                      },
                      {.overlay = false});
}

void TransCoinLayer::search()
{
    const QString id = m_search.text();
    std::vector<TransferRow> shown;
    std::ranges::copy_if(m_all, std::back_inserter(shown),
                         [&id](const TransferRow& row) { return id.isEmpty() || asText(row.touid) == id; });
    m_rows.fill(std::move(shown));
}

void TransCoinLayer::fillRow(const Node& cell, const TransferRow& row) const
{
    const bool english = m_services.config.language == Language::English;
    cell.find<Label>("txtTime").setText(
        row.timeStamp
            ? m_services.formats.getTimeByTimestamp(english ? "%d/%m/%Y %H:%M:%S" : "%d/%m/%Y %H.%M.%S", *row.timeStamp)
            : row.time);
    cell.find<Label>("txtId").setText(asText(row.touid));
    cell.find<Label>("txtNum").setText(row.amount);
}

void TransCoinLayer::showBalance(Chips gold) const
{
    find<Label>("txtGold").setText(m_services.formats.number_format(gold));
}

} // namespace quorvel
