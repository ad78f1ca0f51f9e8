// Acts on coded requests to go elsewhere in the app, through the ways there that its maker supplies.
#pragma once

#include "base/Clock.h"

#include <array>

namespace quorvel {

class AppJumps : private Lifetime {
public:
    // Any of them may be left empty.
    struct Ways {
        std::array<Callback, 11> destinations; // By an activity's jump type, 1 to 11.
        Callback closeSocket;
        Callback showLogin;
        Callback closeGame;
        Callback showLobby;
        Callback quickGame;
        std::function<void(Callback confirmed)> askToQuit;
        Callback quit;
        std::function<std::optional<qint64>()> roomId;
        Millis sceneFade = 0ms;
    };

    enum EventBit { SignedOut = 1, GameEnded = 2, GameClosed = 4, QuickStart = 16 };

    AppJumps(Clock& clock, Ways ways) : m_clock(clock), m_ways(std::move(ways)) {}

    void actvJump(int type) const;
    void comEventDeal(int bits);
    void endGame() const;
    bool isGameIng() const { return m_ways.roomId && m_ways.roomId(); }

private:
    Clock& m_clock;
    Ways m_ways;
};

} // namespace quorvel
