#include "services/Functions.h"

#include "routes/Profile.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "services/Waiting.h"
#include "wire/Commands.h"
#include "wire/Common.pb.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {
namespace {} // namespace

Functions::Functions(Services& services)
    : m_services(services), m_entering(std::make_unique<Waiting>(services, owner()))
{
    services.device.shell.updataIcon.listen(owner(), [this](const QString& path) { updataIcon(path); });
}

Functions::~Functions() = default;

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
    enter(CMD::CLIENT_COMM_USER_LOGIN_ROOM, request);
}

void Functions::QuickGameReq(int gameId, int subGameId)
{
    Common_pb::QuickEnterRoom request;
    request.set_gameid(gameId);
    request.set_subgameid(subGameId);
    enter(CMD::SERVER_QUICKENTERROOM, request);
}

void Functions::enter(Command cmd, const WireMessage& request)
{
    // The overlay takes every tap while it waits, and a second of the same way is refused as a twin.
    const auto silence = [this] {
        // Unsent for want of a connection, the change has said so already.
        if (m_services.link.isConnected())
            m_services.ui.showToast(m_services.texts("the_net_is_unstable"));
    };
    m_entering->change<TableEntry::JoinReply>(
        cmd, request,
        [this](const TableEntry::JoinReply& reply) { m_services.hall({}).tableEntry().OnEnterGame(reply); },
        {.hold = Held::screen(),
         .shade = UiMgr::dimmed,
         .timeOut = entryPatience,
         .replyOn = CMD::ZJH_SUB_JOIN_BACK_CMD,
         .onFailure = silence,
         .onCancel = [] {}});
}

void Functions::entryEnded()
{
    m_entering->settle();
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
