#include "services/Functions.h"

#include "routes/Profile.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "wire/Commands.h"
#include "wire/Common.pb.h"

namespace quorvel {
namespace {} // namespace

Functions::Functions(Services& services) : m_services(services)
{
    services.device.shell.updataIcon.listen(owner(), [this](const QString& path) { updataIcon(path); });
}

void Functions::phpReq(Command cmd, const Query& query)
{
    m_services.hall({}).phpReq({}, cmd, query);
}

void Functions::askToQuit()
{
    const auto quit = [&services = m_services](auto) {
        services.socket({}).sendPacketAndDelayCall({}, Packet(CMD::CLIENT_LOGINOUT));
        services.app.exit();
    };
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("whether_quit_the_game"), .btnList = TipsData::twoButtons(), .cbOk = quit});
}

Query Functions::moneyQuery()
{
    return Query("user.getMoney");
}

void Functions::getUserInfo()
{
    phpReq(CMD::SERVER_USERINFO, moneyQuery());
}

void Functions::EnterGameReq(int gameId, int subGameId, int level)
{
    Common_pb::CommLoginRoom request;
    request.set_gameid(gameId);
    request.set_subgameid(subGameId);
    request.set_level(level);
    m_services.socket({}).sendPacket({}, Packet(CMD::CLIENT_COMM_USER_LOGIN_ROOM, request));
}

void Functions::QuickGameReq(int gameId, int subGameId)
{
    Common_pb::QuickEnterRoom request;
    request.set_gameid(gameId);
    request.set_subgameid(subGameId);
    m_services.socket({}).sendPacket({}, Packet(CMD::SERVER_QUICKENTERROOM, request));
}

void Functions::openUserInfoUi(Uid uid, bool isFriend, WeakFace<TableTalk> table, std::optional<Chips> money)
{
    // A sender id that another player's client wrote, and that read as no number, names nobody.
    if (uid <= 0)
        return;
    if (uid == m_services.userInfo.uid)
        m_services.dialogs.showDialog(routes::UserInfoMy);
    else
        m_services.dialogs.showDialog(routes::UserInfoOther, {uid, isFriend, table, money});
}

void Functions::PayVip(int level)
{
    // Only the three tiers are sold: anything else must never mark the player as a member.
    if (level < 1 || level > 3)
        return;
    Vip& vip = m_services.userInfo.vip;
    vip = {.level = vip.isActive() ? std::max(vip.level.value_or(level), level) : level, .valid = 1};
    m_services.events.dispatchEvent(Events::vipinfo, vip);
}

void Functions::updataIcon(const QString& path)
{
    m_services.log.d("updataIcon", path);
    // Never to whatever else happens to be open: a feedback attachment must not become the public head.
    if (m_onPicture && m_pictureOwner.alive())
        m_onPicture(path);
}

void Functions::waitForPicture(Owner owner, std::function<void(const QString& path)> onPicked)
{
    m_pictureOwner = std::move(owner);
    m_onPicture = std::move(onPicked);
}

} // namespace quorvel
