/*
 * Posts the start-up request, sorts its answer into failure, maintenance or data, and builds the
 * server record from such data. A failed request and an answer whose data is no object end in the
 * same handler, which logs and then calls onFailure if one was given. Code 204 opens the notice;
 * for other replies the switches are updated before onData runs, so that callback already sees the
 * new ones.
 */
#include "services/StartUpConfig.h"

#include "routes/Read.h"
#include "routes/StartUp.h"
#include "routes/Tips.h"
#include "services/Services.h"

#include <QJsonObject>

namespace quorvel {
namespace {

constexpr int maintenanceCode = 204;

// On the left the field of the saved record, on the right the key under the reply's img that holds
// its folder.
constexpr std::pair<const char*, const char*> imageFolders[] = {
    {"ADDRESS_FACE", "face"},  {"ADDRESS_GIFT", "gift"},     {"ADDRESS_GOOD", "good"},         {"ADDRESS_EXG", "exg"},
    {"ADDRESS_PROP", "prop"},  {"ADDRESS_MATCH", "match"},   {"GAMELOGO_PATH", "game"},        {"ADDRESS_SIGN", "sign"},
    {"ADDRESS_ACTIVE", "act"}, {"ADDRESS_REWARD", "reward"}, {"ADDRESS_FEEDBACK", "feedback"},
};

} // namespace

void requestStartUpConfig(Services& services, Owner owner, Form fields, std::function<void(const Json&)> onData,
                          Callback onFailure)
{
    const auto fail = [&services, onFailure](const HttpFailure& failure) {
        services.log.w("login.beforeLogin failed:", failure.code, failure.message.value_or(QString()));
        if (onFailure)
            onFailure();
    };
    const auto read = [&services, onData, fail](const std::optional<Json>& answer) {
        const Json reply = answer.value_or(Json());
        const Json data = reply["data"];
        // Tested before the code, so a 204 reply whose data is no object counts as a failure and
        // opens no notice.
        if (!data.isObject())
            return fail({.code = 200, .message = "the reply has no data"});
        if (reply["code"].isNumber() && reply["code"].integer() == maintenanceCode)
            return showMaintenanceNotice(services, data);
        if (data["switch"].isSet())
            services.switches.update(data["switch"]);
        onData(data);
    };
    fields.emplace(fields.begin(), "act", "login.beforeLogin");
    services.http.POST_URL(std::move(owner), services.config.WEBSERVER(), fields, read, fail);
}

void showMaintenanceNotice(Services& services, const Json& data)
{
    const auto timeOf = [&](const char* field) { return PublicUtils::getTimeStamp(data[field].integerOr(0)); };
    services.dialogs.showDialog(routes::TipsDialogS,
                                {.winType = TipsData::WinType::stopServer,
                                 .labTxt = textOf(data["msg"][languageName(services.config.language)], bound::page),
                                 .cbOk = [&services](auto) { services.app.exit(); },
                                 .labTime = "time:" + timeOf("stime") + "--" + timeOf("etime")});
}

std::optional<Json> serverRecordOf(const Json& data)
{
    // The decoded result serves only as a check; the values below are read from the raw data.
    if (!HallServer::decode(data))
        return std::nullopt;
    const Json hall = data["svr"]["hall"].at(0);

    const QString cdn = textOf(data["cdn"], bound::address);
    QJsonObject record{
        {"SERVER_IP", hall.at(0).value()}, {"SERVER_PORT", hall.at(1).value()}, {"ADDRESS_TASK", cdn}, {"CDN", cdn}};
    for (const auto& [field, folder] : imageFolders) {
        // The two parts are joined as they stand, with no separator added: a cdn of "c/" and a
        // face of "f/" give ADDRESS_FACE "c/f/". An empty name leaves its field out of the record.
        if (const QString name = textOf(data["img"][folder], bound::address); !name.isEmpty())
            record[field] = cdn + name;
    }
    return Json(record);
}

} // namespace quorvel
