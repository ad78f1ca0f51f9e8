#include "services/HallReports.h"

#include "routes/Shop.h"
#include "services/Services.h"
#include "wire/Login.pb.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {

// Absent unless the reply is a success.
Json dataOf(const Json& reply)
{
    return isOk(reply) ? reply["data"] : Json();
}

bool offersChips(int code)
{
    return code == 1 || code == 32;
}

bool offersHundredsChips(int code)
{
    return code == 101 || code == 103 || (code >= 109 && code <= 111) || (code >= 116 && code <= 121);
}

} // namespace

void HallReports::onReceiverUserinfo(const Json& reply)
{
    const auto gold = dataOf(reply)["gold"].integer();
    const auto score = dataOf(reply)["score"].integer();
    if (!gold || !score) {
        m_services.log.d("No balance in the reply with code", reply["code"].text());
        return;
    }
    UserInfo& user = m_services.userInfo;
    user.money = *gold;
    if (*score > user.score)
        m_services.events.dispatchEvent(Events::exchange, true);
    user.score = *score;
    m_services.events.dispatchEvent(Events::userinfo, user);
}

void HallReports::onReceiveUserSvip(const Json& reply)
{
    const Json state = dataOf(reply)["svipinfo"];
    if (!state.isObject())
        return;
    UserInfo& user = m_services.userInfo;
    user.svipStatus = state["status"].intOr(0);
    user.svipLv = state["svip"].intOr(0);
    user.frientLimit = state["friendlimit"].intOr(0);
    user.transCoinSVipLv = state["istransfer"].intOr(0);
    // The sign-in's transfer flag follows the level that it needs: a player who reaches it (by a top-up) may transfer
    // now rather than from the next sign-in.
    if (user.transCoinSVipLv > 0 && user.svipLv >= user.transCoinSVipLv)
        user.isGoldBusiness = 1;
    m_services.events.dispatchEvent(Events::sviphead);
}

void HallReports::onRecBroadcastText(const Json& reply)
{
    const Json data = dataOf(reply);
    if (!data.isObject())
        return;
    m_services.userInfo.broadcastTextConfig = data;
    m_services.userInfo.unit = data["currency"].text();
}

void HallReports::onSocketPHPResponse(const Packet* packet)
{
    const auto bytes = packet ? packet->readSized() : std::nullopt;
    const auto response = bytes ? parseMessage<Login_pb::PhpResponse>(*bytes) : std::nullopt;
    if (!response)
        return;
    // As a table where it is one, which keeps tokens out of the log.
    const auto table = Json::parse(QByteArray::fromStdString(response->body()));
    m_services.log.d("PhpResponse", response->subcmd(), table ? LogValue(*table) : fromWire(response->body()));
}

void HallReports::onSocketZJHError(const PrivateConfig_pb::ReportErrorCode& report)
{
    const int code = report.errcode();
    if (offersChips(code))
        m_services.dialogs.showDialog(routes::QuickShopView, {.gameId = report.gameid()});
    else if (offersHundredsChips(code))
        m_services.dialogs.showDialog(routes::QuickBaiRenShopView, code);

    QStringList values;
    for (const qint64 value : report.para())
        values.append(asText(value));
    m_services.ui.PHPLoading(false);
    m_services.ui.showToast(m_services.errors.getErrMsg(code, report.gameid(), values),
                            GetTipsPoint(code) ? UiMgr::top : UiMgr::centre);
}

} // namespace quorvel
