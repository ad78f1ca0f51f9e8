// The three-card table's end of the socket: it sends the player's requests and hands the scene decoded messages.
#pragma once

#include "base/Lifetime.h"
#include "games/zjh/Stakes.h"
#include "net/SocketBase.h"
#include "table/SeatRing.h"
#include "wire/Command.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

class GameScene_jindian;

// Its handlers end with the scene. No sender waits for a reply, and none changes the table.
class DataProcessMgrZJH : public Lifetime, private TableAdapter {
public:
    DataProcessMgrZJH(Services& services, GameScene_jindian& scene);

    void sendSitDown() const;
    void sendJiaZhu(Bet bet) const;
    void sendKanPai() const;
    void sendBiPai(Seat seat) const;
    void sendQipai() const;
    void SendExit() const;
    void SendZhanQi() const;
    void SendChangeTable() const;
    void reqMoneyChange() const;
    // 0 to 2.
    void SendRemandCard(int changeCard) const;

private:
    template <class Message>
    void on(Command cmd, std::function<void(const Message&)> handler);

    Services& m_services;
    GameScene_jindian& m_scene;
};

} // namespace quorvel::zjh
