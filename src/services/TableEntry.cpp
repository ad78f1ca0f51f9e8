#include "services/TableEntry.h"

#include "routes/Scenes.h"
#include "services/Recieve_InviteDialog.h"
#include "services/Services.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel {

using namespace PrivateConfig_pb;

void TableEntry::OnEnterGame(const JoinReply& reply)
{
    m_services.userInfo.gameid = reply.gameid();
    if (reply.gameid() == GameID::ZJH)
        OnEnterGameZJH(reply);
    else if (reply.gameid() == GameID::Hundred)
        m_services.app.runGameScene(routes::GameScene_hundreds);
    else if (reply.gameid() == GameID::DZPK)
        m_services.app.runGameScene(routes::GameScene_dzpk);
}

void TableEntry::OnEnterGameZJH(const JoinReply& reply)
{
    const auto snapshot = std::make_shared<JoinReply>(reply);
    if (snapshot->cardlist_size() < 2)
        snapshot->clear_cardlist();
    m_services.userInfo.setRoomInfo(snapshot);

    if (reply.subgameid() == ZJH_GAME_CHANGE)
        m_services.app.runGameScene(routes::GameScene_exchange);
    else if (reply.subgameid() == ZJH_GAME_JOKER)
        m_services.app.runGameScene(routes::GameScene_laizi);
    else
        m_services.app.runGameScene(routes::GameScene_jindian);
}

void TableEntry::onEnterRoomFail(const Packet* packet)
{
    m_services.ui.showLoading();
    if (const auto error = packet ? packet->read<LoginError>() : std::nullopt;
        error && error->errcode() == ROOM_NOT_EXIST)
        m_services.ui.showToast(m_services.texts("Friend_tip_11"));
}

void TableEntry::onInvitation(const Json& ext)
{
    UserInfo& user = m_services.userInfo;
    if (ext["uid"].integer() == user.uid || !ext["tid"].integer() || user._roomId != 0)
        return;
    if (user.isShowInvite)
        user.showInviteList.push_back(ext);
    else
        showInviteDialog(ext);
}

void TableEntry::showInviteDialog(const Json& ext)
{
    m_services.userInfo.isShowInvite = true;
    const auto dialog = View::create<Recieve_InviteDialog>(
        m_services, ext, [this, ext](bool accepted) { answerInvitation(ext, accepted); });
    dialog->setCanTouchOutside(false);
    // Whether it is answered or goes with its scene.
    dialog->onExited(this, [this] { m_services.userInfo.isShowInvite = false; });
    m_services.stage.runningScene().node().addChild(dialog.node(), DialogManager::zOrder);
}

void TableEntry::answerInvitation(const Json& ext, bool accepted)
{
    auto& waiting = m_services.userInfo.showInviteList;
    if (accepted) {
        JoinFirend request;
        request.set_tid(ext["tid"].intOr(0));
        m_services.socket.sendPacketAndDelayCall({}, {CMD::SERVER_ENTERROOM, request}, CMD::SERVER_CREATEROOM_SUCCESS);
    } else if (!waiting.empty()) {
        const Json next = waiting.front();
        waiting.pop_front();
        showInviteDialog(next);
    }
}

} // namespace quorvel
