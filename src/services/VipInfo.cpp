#include "services/VipInfo.h"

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

bool askVipInfo(Services& services, Waiting& request, Node hold)
{
    return request.askReply<VipInfoReply>(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"),
                                          [&services](const VipInfoReply& reply) {
                                              if (reply.refused && services.isInLobby())
                                                  services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
                                              else if (reply.renewal)
                                                  services.dialogs.showDialog(routes::VipRenewLayer, reply.renewal);
                                          },
                                          {.hold = hold, .overlay = false});
}

} // namespace quorvel
