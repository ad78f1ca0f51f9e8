// Top-ups as a player makes them: an order through the client, paid at the desktop's store, whose signed report the
// server credits as it credits every store's receipt. The SVIP ladder and the top-up activity climb by that alone.
#pragma once

#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "server/Shop.h"
#include "services/Orders.h"

namespace quorvel {

class Store {
public:
    // The store's chip packs, dearest first, and their goods ids.
    static constexpr std::array<std::pair<int, const char*>, 4> packs{
        {{1'000, "204"}, {300, "203"}, {100, "202"}, {35, "201"}}};

    Store(Player& player, server::Server& server)
        : m_player(player), m_desk(player.device.clock, player.device.http, server.web.base(),
                                   server.module<server::Shop>().storeKey(), PayDesk::always(PayAnswer::Approve))
    {
        m_desk.offerOn(player.device.phone);
    }

    // Buys the goods and waits for the store's answer; true when it was paid.
    bool buy(const QString& gid)
    {
        // Shared, since the answer may come after this has given up.
        const auto result = std::make_shared<std::optional<PayResult>>();
        const bool ordered = m_player.services().orders.buy(
            {.goods = {.gid = gid}, .paytype = paytype::google, .always = [result](const PayResult& paid) {
                 *result = paid;
             }});
        return ordered && m_player.waitUntil([&] { return result->has_value(); }, 10s) && **result == PayResult::Paid;
    }

    // Tops up that much in chip packs, dearest first: the amount must be made of them.
    bool topUp(int amount)
    {
        for (const auto& [price, gid] : packs) {
            for (; amount >= price; amount -= price) {
                if (!buy(gid))
                    return false;
            }
        }
        return amount == 0;
    }

private:
    Player& m_player;
    PayDesk m_desk;
};

} // namespace quorvel
