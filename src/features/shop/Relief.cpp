#include "features/shop/Relief.h"

#include "services/Services.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::relief {

void onPress(const Node& button, Callback callback)
{
    button.setTouchEnabled(true);
    UiMgr::addTouchEventListenerCCS(button, {.endedCall = [callback = std::move(callback)](const Node&) {
                                        if (callback)
                                            callback();
                                    }});
}

bool atReliefTable(const Services& services)
{
    return services.isAtTable() && services.userInfo.gameid != GameID::Hundred;
}

void tellTable(Services& services, int ret)
{
    if (!atReliefTable(services))
        return;
    PrivateConfig_pb::ClientGetBankRuptPB message;
    message.set_ret(ret);
    services.socket.sendPacket(Packet(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT, message));
}

void tellShopDeclined(Services& services)
{
    if (!atReliefTable(services))
        return;
    PrivateConfig_pb::ClientGoShoping message;
    message.set_ret(0);
    services.socket.sendPacket(Packet(CMD::ZJH_SUB_CLIENT_GO_SHOPING, message));
}

} // namespace quorvel::relief
