#include "table/TableNotices.h"

#include "routes/Scenes.h"
#include "routes/Tips.h"
#include "routes/Vip.h"
#include "services/Services.h"
#include "table/FriendNotices.h"
#include "ui/MessageDialog.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

namespace pb = PrivateConfig_pb;

namespace {

constexpr int roomClosed = 1;

TipsData noticeLeadingTo(Services& services, SceneRoute<> scene, const QString& text)
{
    return {.labTxt = text, .btnList = TipsData::oneButton(), .cbOk = [&services, scene](auto) {
                services.app.enterScene(scene);
            }};
}

} // namespace

void listenForStopService(Services& services)
{
    services.hall.listen<pb::StopSvrMsgPB>(services, CMD::ZJH_SUB_EXIT_APP_CMD, [&services](const auto& message) {
        const Json texts = Json::parse(QByteArray::fromStdString(message.strinfo())).value_or(Json());
        const QString text = texts[languageName(services.config.language)].text();
        if (MessageDialog::isShowing(services.dialogs, routes::TipsDialogS, text))
            return;
        TipsData notice = noticeLeadingTo(services, routes::LoginScene, text);
        notice.titleImgPath = "Hall/dialog/txt_title_stop_service.png";
        services.dialogs.showDialog(routes::TipsDialogS, notice);
    });
}

void listenForKick(Services& services)
{
    services.hall.listen<pb::KickOutUser>(services, CMD::SERVER_KICK_OUT_USER, [&services](const auto& kick) {
        const QString text = services.texts("the_room_is_closed");
        if (kick.errcode() == roomClosed && !MessageDialog::isShowing(services.dialogs, routes::TipsDialogS, text))
            services.dialogs.showDialog(routes::TipsDialogS, noticeLeadingTo(services, routes::HallScene, text));
    });
}

void listenForJoinFailure(Services& services)
{
    services.hall.listenFor(services, CMD::SERVER_JOIN_GAME_FAIL,
                            [&services] { services.app.enterScene(routes::HallScene); });
}

void listenForVipInfo(Services& services)
{
    services.hall.listenJson(services, CMD::CLIENT_INFO_VIP, [&services](const Json& reply) {
        if (!isOk(reply))
            return;
        if (const auto renewal = VipRenewData::decode(reply["data"]))
            services.dialogs.showDialog(routes::VipRenewLayer, renewal);
    });
}

void listenForFriendAnswer(Services& services)
{
    services.hall.listen<pb::ServerResponseAddFriendPB>(
        services, CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND, [&services](const auto& message) {
            const FriendMessage answer{message.fromid(), message.friendid(), fromWire(message.nickname()),
                                       fromWire(message.friendname()), message.type()};
            if (const auto notice = answerNotice(services.texts, answer, services.userInfo.uid))
                services.ui.showToast(*notice);
        });
}

} // namespace quorvel
