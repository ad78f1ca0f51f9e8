// The Hundreds table's end of the socket: it sends the player's requests and hands the scene decoded messages.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"
#include "games/hundreds/Places.h"
#include "net/SocketBase.h"
#include "wire/Command.h"

namespace quorvel {
struct Services;
}

namespace quorvel::hundreds {

class GameScene;

enum class BankRequest { Apply = 0, Withdraw = 1 };

// Its handlers end with it. No sender waits for a reply, and none changes the table.
class DataProcessMgrZJH : public Lifetime, private TableAdapter {
public:
    DataProcessMgrZJH(Services& services, GameScene& scene);

    void sendLogout() const;
    // For the banker, withdrawing is stepping down.
    void sendSelectBank(BankRequest flag) const;
    void sendUserBet(Area area, Chips betNum) const;
    void SendUserStandUp() const;
    void sendUserSitDown(Seat seat) const;
    void reqMoneyChange() const;
    void SendColorInfo() const;
    void SendUserChat() const;
    void SendOddsList() const;
    // For the dialogs, which listen for the replies themselves.
    static void sendUnseatList(Services& services, int page, int count);
    static void sendTrend(Services& services);

private:
    template <class Message>
    void on(Command cmd, std::function<void(const Message&)> handler);

    Services& m_services;
    GameScene& m_scene;
};

} // namespace quorvel::hundreds
