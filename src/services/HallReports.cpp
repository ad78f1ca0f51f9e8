/*
 * Reads server replies and notices, and stores or shows only what passes its checks. Balance and
 * broadcast texts go into the shared user record, where other services find them; errors and the
 * service's stop become dialogs and toasts. Each handler returns early when something it needs is
 * absent, so the earlier state stays.
 */
#include "services/HallReports.h"

#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/BroadcastTexts.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "ui/MessageDialog.h"
#include "wire/Login.pb.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {

// Absent unless the reply is a success.
Json dataOf(const Json& reply)
{
    // An empty value stands in for a refusal, so that callers can look up members without checking
    // the code themselves.
    return isOk(reply) ? reply["data"] : Json();
}

bool offersChips(int code)
{
    return code == 1 || code == 32;
}

// The ranges include both ends: 109, 111 and 121 qualify, while 102, 112 and 115 do not.
bool offersHundredsChips(int code)
{
    return code == 101 || code == 103 || (code >= 109 && code <= 111) || (code >= 116 && code <= 121);
}

} // namespace

ServiceStop ServiceStop::decode(const std::string& notice)
{
    ServiceStop stop;
    const auto texts = Json::parse(QByteArray::fromStdString(notice));
    if (!texts)
        return stop;
    for (const auto& [language, text] : texts->members()) {
        // The bound counts the texts that are kept, not the members read: members that are no
        // texts use up none of the eight places.
        if (qsizetype(stop.texts.size()) == mostLanguages)
            break;
        if (text.isText())
            stop.texts[language] = textOf(text, longest);
    }
    return stop;
}

QString ServiceStop::in(Language language) const
{
    // The map is const here, and a lookup by find adds no empty entry for a missing language.
    const auto text = texts.find(languageName(language));
    return text == texts.end() ? QString() : text->second;
}

void HallReports::onStopService(const PrivateConfig_pb::StopSvrMsgPB& message)
{
    const QString text = ServiceStop::decode(message.strinfo()).in(m_services.config.language);
    // The text identifies the dialog, so a repeated notice opens no second one.
    if (MessageDialog::isShowing(m_services.dialogs, routes::TipsDialogS, text))
        return;
    m_services.dialogs.showDialog(
        routes::TipsDialogS, {.labTxt = text,
                              .titleImgPath = "Hall/dialog/txt_title_stop_service.png",
                              .btnList = TipsData::oneButton(),
                              .cbOk = [&services = m_services](auto) { services.app.enterScene(routes::LoginScene); }});
}

void HallReports::onReceiverUserinfo(const Json& reply)
{
    const auto gold = dataOf(reply)["gold"].integer();
    const auto score = dataOf(reply)["score"].integer();
    // Tests for presence, not for value: a balance of 0 is stored like any other. Both figures
    // must be there, or neither is taken.
    if (!gold || !score) {
        m_services.log.d("No balance in the reply with code", reply["code"].text());
        return;
    }
    UserInfo& user = m_services.userInfo;
    user.money = *gold;
    // Must run before the new score is stored, because it compares with the old one. Going from 50
    // to 80 raises the event; from 80 to 50, or an unchanged score, does not.
    if (*score > user.score)
        m_services.events.dispatchEvent(Events::exchange, true);
    user.score = *score;
    m_services.events.dispatchEvent(Events::userinfo, user);
}

void HallReports::onReceiveUserSvip(const Json& reply)
{
    if (const auto state = SvipState::decode(dataOf(reply)))
        state->apply(m_services);
}

void HallReports::onRecBroadcastText(const Json& reply)
{
    auto config = readBroadcastTextConfig(dataOf(reply));
    if (!config)
        return;
    // Read before the next line moves the configuration away.
    m_services.userInfo.unit = config->currency;
    m_services.userInfo.broadcastTextConfig = std::move(config);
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
    // The two groups of codes do not overlap, so one error opens at most one shop. The toast below
    // follows for every code, with or without a shop.
    if (offersChips(code))
        m_services.dialogs.showDialog(routes::QuickShopView, {.gameId = report.gameid()});
    else if (offersHundredsChips(code))
        m_services.dialogs.showDialog(routes::QuickBaiRenShopView, code);

    QStringList values;
    for (const qint64 value : report.para())
        values.append(asText(value));
    // A refusal of the entry that waits, as often as not.
    m_services.functions.entryEnded();
    m_services.ui.showToast(m_services.errors.getErrMsg(code, report.gameid(), values),
                            GetTipsPoint(code) ? UiMgr::top : UiMgr::centre);
}

} // namespace quorvel
