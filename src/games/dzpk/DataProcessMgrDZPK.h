// The hold'em table's end of the socket: it sends the player's requests and hands the scene decoded messages.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"
#include "games/dzpk/Rules.h"
#include "wire/Command.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class GameScene_dzpk;

// Its handlers end with its scene. No sender waits for a reply, and none changes the table.
class DataProcessMgrDZPK : public Lifetime {
public:
    DataProcessMgrDZPK(Services& services, GameScene_dzpk& scene);

    void sendSitDown(Seat seat) const;
    void sendCheck() const;
    void sendCall() const;
    // The chips that this raise puts in; the whole stack goes as all-in.
    void sendRaise(Chips amount) const;
    void sendAllin() const;
    void sendQipai() const;
    void sendPreOperation(PreAction type) const;
    void SendExit() const;
    void SendZhanQi() const;
    void SendChangeTable() const;
    void reqMoneyChange() const;

private:
    template <class Message>
    void on(Command cmd, std::function<void(const Message&)> handler);
    void sendBet(Operate type, Chips amount) const;

    Services& m_services;
    GameScene_dzpk& m_scene;
};

} // namespace quorvel::dzpk
