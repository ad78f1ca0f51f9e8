/*
 * Wires the silent buttons and sends the table the player's relief answers. Both senders check the
 * table themselves, so a dialog may call them anywhere and nothing goes out away from a relief
 * table.
 */
#include "features/shop/Relief.h"

#include "services/Waiting.h"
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
    // Being at a table is not enough: the Hundreds game is excluded, and both messages below
    // depend on that.
    return services.isAtTable() && services.userInfo.gameid != GameID::Hundred;
}

void tellTable(Services& services, int ret)
{
    if (!atReliefTable(services))
        return;
    PrivateConfig_pb::ClientGetBankRuptPB message;
    message.set_ret(ret);
    // The table reads the answer; the scene lasts longer than the dialog that tells it.
    Waiting(services, services.stage.runningScene())
        .tell(CMD::ZJH_SUB_CLIENT_GET_BANKRUPT, message, {.whenDown = WhenDown::Toast});
}

void tellShopDeclined(Services& services)
{
    if (!atReliefTable(services))
        return;
    PrivateConfig_pb::ClientGoShoping message;
    message.set_ret(0);
    // As in tellTable, the running scene owns the request, because the notice that led here is
    // closing.
    Waiting(services, services.stage.runningScene())
        .tell(CMD::ZJH_SUB_CLIENT_GO_SHOPING, message, {.whenDown = WhenDown::Toast});
}

} // namespace quorvel::relief
