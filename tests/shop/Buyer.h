// A signed-in player whose phone pays through the desktop's channels, with each of the buyer's answers held until the
// test gives it, and the server's ledger to check what was credited.
#pragma once

#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "server/Shop.h"
#include "wire/Commands.h"

namespace quorvel {

struct Buyer : Journey {
    void signIn(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.wait(1s);
        desk.offerOn(player.device.phone);
        start = player.account().money();
    }
    // The buyer's answer to the oldest payment that asks.
    void answer(PayAnswer choice)
    {
        ASSERT_FALSE(waiting.empty()) << "no payment asks";
        const auto done = waiting.front();
        waiting.erase(waiting.begin());
        done(choice);
        player.wait(1s);
    }
    void tapAndWait(const QString& name, Millis time = 1s)
    {
        player.tap(name);
        player.wait(time);
    }

    server::Shop& shop() const { return server.module<server::Shop>(); }
    int ordersSent() const { return int(server.hall.received(CMD::CLIENT_PAYSHOPCONFIG).size()); }
    size_t told(Command cmd) const { return server.hall.received(cmd).size(); }
    Chips gained() const { return player.account().money() - start; }

    std::vector<std::function<void(PayAnswer)>> waiting;
    PayDesk desk{clock, player.device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                 [this](const PayQuestion&, std::function<void(PayAnswer)> done) { waiting.push_back(done); }};
    Chips start = 0;
};

} // namespace quorvel
