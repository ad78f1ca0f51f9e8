// A player who knows one of the games. The games' own tests, the soak and the tour all play through these.
#pragma once

#include "driver/Player.h"

#include <random>

namespace quorvel {

// Takes the picture of a screen, by a name such as "zjh-compare".
struct Camera {
    std::function<void(const QString& screen)> shoot;
};

class Regular {
public:
    Regular(Player& player, server::Server& server) : m_player(player), m_server(server) {}
    virtual ~Regular() = default;

    // From the lobby to a place where the player can play, with enough chips.
    virtual void join() = 0;
    // Random legal taps until a hand has been settled; fails the test unless the chips shown are then the server's.
    virtual void playHand(std::mt19937& random) = 0;
    // Back to the lobby by the table's own buttons.
    virtual void leave() = 0;
    // True once the player can make a move at the table again, within the time of a hand. A game that does not say
    // is content with its table being on screen.
    [[nodiscard]] virtual bool waitUntilPlaying()
    {
        return m_player.waitUntil([this] { return m_player.services().isAtTable(); }, 70s);
    }
    // From the lobby, through the game's telling moments and each of its dialogs, back to the lobby.
    virtual void tour(const Camera& camera) = 0;

protected:
    // Opens the table's chat panel by its button, takes it, and closes it with a tap beside it, on the felt's middle
    // height at every screen shape.
    void shootChat(const Camera& camera, const QString& screen)
    {
        m_player.tap("btnChat");
        m_player.wait(1s);
        camera.shoot(screen);
        m_player.tapAt({1000, m_player.stage.visibleSize().height() / 2});
        m_player.wait(1s);
    }

    Player& m_player;
    server::Server& m_server;
};

} // namespace quorvel
