// A player signed in and standing in the lobby with nothing over it, as the daily features' tests begin.
#pragma once

#include "driver/Player.h"
#include "harness/TestClient.h"
#include "routes/Route.h"
#include "server/Room.h"
#include "server/engagement/Engagement.h"
#include "wire/Commands.h"

namespace quorvel {

struct InLobby : Journey {
    void SetUp() override { enterLobby(district()); }
    // The district whose language the player reads; "Thailand" for Thai.
    virtual QString district() const { return "USA"; }
    // Close callbacks may count into the fixture, so the dialogs go while it is still whole.
    void TearDown() override { services.dialogs.CleanupAllDialog(); }

    // With every onboarding step closed as it opens.
    void enterLobby(const QString& district)
    {
        player.signInAsGuest(district);
        ASSERT_TRUE(player.sees("HallScene"));
        player.wait(1s);
        for (int step = 0; step < 6 && services.dialogs.getDialogCount() > 0; ++step) {
            services.dialogs.CloseAllDialog();
            player.wait(500ms);
        }
        ASSERT_EQ(services.dialogs.getDialogCount(), 0);
        server.hall.forgetReceived();
    }
    // Hands settled for the player at a table of that game, each won or lost by `net`.
    void play(int gameId, int hands, Chips net = 10)
    {
        const server::Room room{.gameId = gameId, .subGameId = 1, .level = 1};
        for (int hand = 0; hand < hands; ++hand)
            server.handSettled.notify(player.account(), room, {.net = net});
    }
    void nextDay() { server.module<server::Engagement>().advanceDays(); }
    // A newcomer on a device of that name signs in and binds this player's id as the inviter's.
    void bringNewcomer(const QString& device)
    {
        server::TestClient newcomer{server, device};
        const Json bound =
            newcomer.ask(CMD::CLIENT_INV_ACT_BIND_ID,
                         Query("invitescore.getReward").add("fromid", QString::number(player.account().uid)));
        ASSERT_EQ(bound["code"].intOr(0), 207) << "the newcomer is bound";
    }
    // Opens a dialog over the lobby, as the lobby's own buttons do, and lets it ask and show.
    template <class Data>
    void openOnLobby(Route<Data> route, const Data& data = {}, Millis settle = 400ms)
    {
        services.dialogs.showSubDialog(services.stage.runningScene().node(), route, data);
        player.wait(settle);
    }

    size_t sent(Command cmd) const { return server.hall.received(cmd).size(); }
    // The server's own account of the player: what was really paid.
    Chips money() const { return player.account().money(); }
    qint64 points() const { return player.account().score; }

    Services& services = player.services();
};

} // namespace quorvel
