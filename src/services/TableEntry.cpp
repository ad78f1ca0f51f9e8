/*
 * Leads from the server's answer to a join into the matching table scene, and handles invitations
 * to tables. A successful join ends the waiting entry and stores the game id before a scene
 * starts; a failed one ends the same wait and shows a toast. An invitation is checked first, then
 * shown at once or queued behind the one on show.
 */
#include "services/TableEntry.h"

#include "routes/Read.h"
#include "routes/Scenes.h"
#include "services/Services.h"
#include "ui/Recieve_InviteDialog.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel {

using namespace PrivateConfig_pb;

namespace {

constexpr qsizetype longestNick = 64;

} // namespace

std::optional<TableInvitation> readInvitation(const Json& ext)
{
    const auto tid = intIn(ext["tid"], 0, std::numeric_limits<int>::max());
    if (!tid)
        return std::nullopt;
    return TableInvitation{.uid = uidOf(ext["uid"]).value_or(0), .nick = textOf(ext["nick"], longestNick), .tid = *tid};
}

void TableEntry::OnEnterGame(const JoinReply& reply)
{
    // A join heard by the listeners (the late answer of an entry that gave up, which a later entry's answer may have
    // been) ends the entry that waits now: the table opens, and nothing says later that the entry went unanswered.
    m_services.functions.entryEnded();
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
    // The reply is const and belongs to the caller, so the user record gets a shared copy that can
    // be trimmed here.
    const auto snapshot = std::make_shared<JoinReply>(reply);
    // A list of fewer than two cards is dropped whole: one card becomes none, three stay three.
    if (snapshot->cardlist_size() < 2)
        snapshot->clear_cardlist();
    // Set before the scene is started below, so that the scene can find it there.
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
    m_services.functions.entryEnded();
    // With no packet, or one that does not read as a LoginError, there is no error to compare and
    // the toast falls back to "try_again".
    const auto error = packet ? packet->read<LoginError>() : std::nullopt;
    m_services.ui.showToast(
        m_services.texts(error && error->errcode() == ROOM_NOT_EXIST ? "Friend_tip_11" : "try_again"));
}

void TableEntry::onInvitation(const Json& ext)
{
    UserInfo& user = m_services.userInfo;
    const auto invitation = readInvitation(ext);
    // These are dropped rather than queued: an unreadable invitation, the player's own, and one
    // that arrives while _roomId is not 0.
    if (!invitation || invitation->uid == user.uid || user._roomId != 0)
        return;
    if (m_isShowInvite)
        m_showInviteList.push_back(*invitation);
    else
        showInviteDialog(*invitation);
}

void TableEntry::showInviteDialog(const TableInvitation& invitation)
{
    m_isShowInvite = true;
    // The invitation is captured by value, since the answer comes after this call and the
    // reference may be to a local, as it is when answerInvitation opens the next one.
    const auto dialog = View::create<Recieve_InviteDialog>(
        m_services, invitation, [this, invitation](bool accepted) { answerInvitation(invitation, accepted); });
    dialog->setCanTouchOutside(false);
    // Whether it is answered or goes with its scene.
    dialog->onExited(this, [this] { m_isShowInvite = false; });
    m_services.stage.runningScene().node().addChild(dialog.node(), DialogManager::zOrder);
}

void TableEntry::answerInvitation(const TableInvitation& invitation, bool accepted)
{
    auto& waiting = m_showInviteList;
    if (accepted) {
        JoinFirend request;
        request.set_tid(invitation.tid);
        m_services.socket({}).sendPacketAndDelayCall({}, {CMD::SERVER_ENTERROOM, request},
                                                     CMD::SERVER_CREATEROOM_SUCCESS);
    } else if (!waiting.empty()) {
        // Copied out because pop_front destroys the element. With B and C waiting, refusing A
        // shows B and leaves C in the queue.
        const TableInvitation next = waiting.front();
        waiting.pop_front();
        showInviteDialog(next);
    }
}

} // namespace quorvel
