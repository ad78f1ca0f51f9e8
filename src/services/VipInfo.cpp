#include "services/VipInfo.h"

#include "core/Config.h"
#include "routes/Read.h"
#include "routes/Shop.h"

namespace quorvel {

std::optional<VipInfoReply> VipInfoReply::decodeReply(const Json& reply)
{
    const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!code)
        return std::nullopt;
    if (*code != codeOk)
        return VipInfoReply{.refused = true};
    return VipInfoReply{.renewal = VipRenewData::decode(reply["data"])};
}

void VipInfoReply::show(Services& services) const
{
    // A refusal sends the player to the shop's membership tab from the lobby, and from the hold'em table, whose own
    // badge is answered as the lobby's is; the other tables only ever open the renewal.
    const bool answeredAsTheLobby =
        services.isInLobby() || (services.isAtTable() && services.userInfo.gameid == GameID::DZPK);
    if (refused && answeredAsTheLobby)
        services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
    else if (renewal)
        services.dialogs.showDialog(routes::VipRenewLayer, renewal);
}

std::optional<SvipState> SvipState::decode(const Json& data)
{
    const Json state = data["svipinfo"];
    if (!state.isObject())
        return std::nullopt;
    const auto read = [&state](const char* key, int high) { return intIn(state[key], 0, high).value_or(0); };
    return SvipState{.status = read("status", 1'000),
                     .level = read("svip", topLevel),
                     .friendLimit = read("friendlimit", 100'000),
                     .transferLevel = read("istransfer", topLevel)};
}

void SvipState::apply(Services& services) const
{
    UserInfo& user = services.userInfo;
    user.svipStatus = status;
    user.svipLv = level;
    user.frientLimit = friendLimit;
    user.transCoinSVipLv = transferLevel;
    // The sign-in's transfer flag follows the level that it needs: a player who reaches it (by a top-up) may transfer
    // now rather than from the next sign-in.
    if (user.transCoinSVipLv > 0 && user.svipLv >= user.transCoinSVipLv)
        user.isGoldBusiness = 1;
    services.events.dispatchEvent(Events::sviphead);
}

bool askSvipState(Services& services, Waiting& request)
{
    return request.read<SvipState>(CMD::SVIP_USER_INFO, Query("svip.getUserLevel"),
                                   [&services](const SvipState& state) { state.apply(services); });
}

bool askVipInfo(Services& services, Waiting& request, Node hold)
{
    return request.read<VipInfoReply>(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"),
                                      [&services](const VipInfoReply& reply) { reply.show(services); }, {.hold = hold});
}

} // namespace quorvel
