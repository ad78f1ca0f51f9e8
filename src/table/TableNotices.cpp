/*
 * Registers handlers for three server messages: being kicked out, failing to join, and the answer
 * to a friend request. Each function takes its own lifetime from `leftByTables`, renews it and
 * listens under it. The handlers capture only the services, which must therefore outlive them.
 */
#include "table/TableNotices.h"

#include "routes/Scenes.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "table/FriendNotices.h"
#include "ui/MessageDialog.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

namespace pb = PrivateConfig_pb;

namespace {

constexpr int roomClosed = 1;

// The scene is entered when the button is pressed, not when the dialog opens, so the player can
// read the text first.
TipsData noticeLeadingTo(Services& services, SceneRoute<> scene, const QString& text)
{
    return {.labTxt = text, .btnList = TipsData::oneButton(), .cbOk = [&services, scene](auto) {
                services.app.enterScene(scene);
            }};
}

} // namespace

void listenForKick(Services& services)
{
    Lifetime& owner = services.leftByTables.kick;
    // Renewing ends the registration that an earlier table left here; without it one message would
    // be handled twice.
    owner.renew();
    services.link.listen<pb::KickOutUser>(owner, CMD::SERVER_KICK_OUT_USER, [&services](const auto& kick) {
        const QString text = services.texts("the_room_is_closed");
        // Other error codes are ignored, and a notice with this text that is already open is not
        // stacked with a second.
        if (kick.errcode() == roomClosed && !MessageDialog::isShowing(services.dialogs, routes::TipsDialogS, text))
            services.dialogs.showDialog(routes::TipsDialogS, noticeLeadingTo(services, routes::HallScene, text));
    });
}

void listenForJoinFailure(Services& services)
{
    Lifetime& owner = services.leftByTables.joinFailure;
    owner.renew();
    services.link.listenFor(owner, CMD::SERVER_JOIN_GAME_FAIL,
                            [&services] { services.app.enterScene(routes::HallScene); });
}

void listenForFriendAnswer(Services& services)
{
    Lifetime& owner = services.leftByTables.friendAnswer;
    owner.renew();
    services.link.listen<pb::ServerResponseAddFriendPB>(
        owner, CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND, [&services](const auto& message) {
            const FriendMessage answer{message.fromid(), message.friendid(), fromWire(message.nickname()),
                                       fromWire(message.friendname()), message.type()};
            // Some answers give no notice for this user, and then no toast appears. The uid is
            // read when the message arrives.
            if (const auto notice = answerNotice(services.texts, answer, services.userInfo.uid))
                services.ui.showToast(*notice);
        });
}

} // namespace quorvel
