/*
 * Turns a sign-in into a packet and the answer into the player's record. The query from
 * signInQuery travels as text inside the envelope that loginRequest builds, so both calls need the
 * same loginType. On the way back, applyLoginData overwrites the UserInfo it is given without
 * checking the id, so namesAPlayer has to be asked first where a bad reply must change nothing.
 * loginRecord draws a smaller, length-limited record from the same reply and touches no UserInfo.
 */
#include "services/LoginMessages.h"

#include "base/Utf8.h"
#include "core/PublicUtils.h"
#include "core/UserInfo.h"
#include "routes/Read.h"
#include "wire/Commands.h"
#include "wire/packet.pb.h"

#include <QJsonObject>

namespace quorvel {
namespace {

// The server writes a switch as a number, as its text, or as true.
int switchValue(const Json& value)
{
    // Only true is mapped here; other numbers pass through, so a 2 stays 2, and a missing switch
    // reads as 0.
    return value.value() == QJsonValue(true) ? 1 : value.intOr(0);
}

void applyIdentity(const Json& data, UserInfo& user)
{
    user.uid = data["uid"].integerOr(0);
    user.fid = textOf(data["fid"], bound::address);
    user.nick = textOf(data["nick"], bound::nick);
    user.sex = data["sex"].intOr(0);
    user.expires = data["expires"].integerOr(0);
    user.token = data["token"].text();
    user.faceid = data["faceid"].intOr(0);
    user.loginType = data["thirdid"].intOr(LoginType::Guest);
    // The picture address wins; fid stands in when headimgurl is missing or empty.
    const QString headimgurl = textOf(data["headimgurl"], bound::address);
    user.headIcon = headimgurl.isEmpty() ? user.fid : headimgurl;

    user.register_ = switchValue(data["register"]) != 0;
    user.regtime = textOf(data["regtime"], bound::figure);
    user.registerDays = data["registerdays"].intOr(0);
    user.trainDays = data["traindays"].intOr(0);
    // Needs register_ set above. The first two entries of award are separate lists of gifts, read
    // only when that switch is on.
    if (user.register_)
        user.regAward = {readGift(data["award"].at(0)), readGift(data["award"].at(1))};
}

void applyOffers(const Json& data, UserInfo& user)
{
    user.first = switchValue(data["first"]);
    user.reward = amountOf(data["reward"]);
    user.import_gonggao = readImportantNotice(data["import"]);
    user.upd = readUpdateAward(data["upd"]);
    user.newguide = switchValue(data["newguide"]) != 0;
    user.updateNick = switchValue(data["updateNick"]);
    user.freeRename = switchValue(data["free_upnick"]);
    user.isPay = switchValue(data["isPay"]);
    user.isGoldBusiness = switchValue(data["isGoldBusiness"]);
    user.isThird = switchValue(data["isThird"]);
    user.invite_switch = switchValue(data["invite_switch"]);
    user.exchange = switchValue(data["exchange"]);
    user.monthsign_switch = switchValue(data["monthsign_switch"]);
    user.rebate_switch = switchValue(data["rebate_switch"]);
    user.svip_switch = switchValue(data["svip_switch"]);
    user.friendAddCost = data["friend_gold"].integerOr(0);
    user.urlWebPay = textOf(data["urlWebpay"], bound::address);
    user.webPayIcon = textOf(data["iconWebpay"], bound::address);
    // Unlike the switches above, which fall to 0 when absent, this one keeps its earlier value if
    // the reply leaves it out.
    if (data["exchange_icon"].isSet())
        user.exchangeIcon = switchValue(data["exchange_icon"]);
}

} // namespace

// Facebook's code goes under access_token and LINE's under token, while a guest sends none. For
// any other type the query leaves early with the device fields alone, without code or thirdid.
Query signInQuery(const Config& config, int loginType, const QString& code)
{
    Query query("login.sign");
    query.add("imei", config.UDID).add("phoneMode", config.PhoneModel).add("realPhone", config.RealPhone);
    query.add("AFID", config.AFID).add("ADID", config.ADID);
    if (loginType == LoginType::Facebook)
        query.add("access_token", code);
    else if (loginType == LoginType::Line)
        query.add("token", code);
    else if (loginType != LoginType::Guest)
        return query;
    return query.add("thirdid", loginType);
}

Packet loginRequest(const Config& config, const PublicUtils& client, int loginType, const Query& query)
{
    packet_pb::ClientPhpReq envelope;
    envelope.set_data(query.text().toStdString());
    envelope.set_logintype(loginType);
    envelope.set_nettype(1);
    envelope.set_platid(client.getDevicePlatom());
    envelope.set_apptypeid(client.getAppID());
    envelope.set_mchanid(client.getMChanID());
    envelope.set_schanid(config.MY_DISTRICT_CODE);
    envelope.set_version(toWire(config.CLIENT_VERSION));
    envelope.set_language(client.getLanguageID());
    return {CMD::CLIENT_LOGIN, envelope};
}

bool namesAPlayer(const Json& reply)
{
    // The id names the player's saved state, and no account has one of 0 or below.
    return reply["data"]["uid"].integer().value_or(0) > 0;
}

void applyLoginData(const Json& data, UserInfo& user)
{
    applyIdentity(data, user);
    applyOffers(data, user);
    user.lastRoomId = data["roomid"].integerOr(0);
    user.score = data["score"].integerOr(0);
    // Assigning the whole struct puts the level back to its default first, so a level from an
    // earlier sign-in can't outlive a reply without one. A level of 0 is still a value and is
    // copied.
    user.vip = {.valid = switchValue(data["vip"]["valid"])};
    if (data["vip"]["level"].integer())
        user.vip.level = data["vip"]["level"].intOr(0);

    // Requests of their own fill these again.
    user.svipLv = user.svipStatus = user.frientLimit = user.transCoinSVipLv = 0;
    user.broadcastTextConfig = {};
}

std::vector<GiftItem> readGift(const Json& items)
{
    std::vector<GiftItem> gift;
    // An item whose prop_id is negative or no whole number is skipped alone, so the gift can be
    // shorter than the reply's list; a prop listed twice stays two entries.
    for (const Json& item : items.items())
        if (const auto prop = intIn(item["prop_id"], 0, std::numeric_limits<int>::max()))
            gift.push_back(
                {.prop_id = *prop, .prop_num = amountOf(item["prop_num"]), .img = textOf(item["img"], bound::address)});
    return gift;
}

std::optional<ImportantNotice> readImportantNotice(const Json& value)
{
    // An empty object still counts as a notice. Any other kind of value gives none, and
    // applyOffers then clears the notice an earlier reply left.
    if (!value.isObject())
        return std::nullopt;
    return ImportantNotice{.title = textOf(value["title"], bound::title),
                           .content = textOf(value["content"], bound::page)};
}

std::optional<UpdateAward> readUpdateAward(const Json& value)
{
    if (!value.isObject())
        return std::nullopt;
    return UpdateAward{.msg = textOf(value["msg"], bound::figure)};
}

namespace {

// A field as it is saved: a number or a switch as it stands; a name, a picture or a message cut to its bound; a key or
// the token, which cut short would name something else, missing when too long to be whole; nothing of another kind.
QJsonValue savedField(const QString& key, const Json& field)
{
    const QJsonValue value = field.value();
    if (value.isDouble() || value.isBool())
        return value;
    // Null, a list or an object ends here. Inserting Undefined into a QJsonObject removes the key,
    // so the record lacks the field instead of holding a null.
    if (!value.isString())
        return QJsonValue::Undefined;
    if (key == "nick")
        return textOf(field, bound::nick);
    if (key == "fid" || key == "headimgurl")
        return textOf(field, bound::address);
    if (key == "msg")
        return textOf(field, Outcome::msgLimit);
    const qsizetype most = key == "token" ? bound::address : bound::key;
    return value.toString().size() > most ? QJsonValue::Undefined : value;
}

} // namespace

Json loginRecord(const Json& reply)
{
    // The record is flat: act and code come from the top of the reply, the rest from its data, all
    // side by side.
    QJsonObject record;
    for (const QString key : {"act", "code"})
        record.insert(key, savedField(key, reply[key]));
    for (const QString key : {"expires", "fid", "headimgurl", "mcid", "mtype", "muid", "nick", "pid", "scid", "sex",
                              "status", "token", "uid", "mcmd", "msg", "scmd"})
        record.insert(key, savedField(key, reply["data"][key]));
    return Json(record);
}

} // namespace quorvel
