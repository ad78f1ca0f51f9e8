/*
 * Turns a jump type or a set of event bits into calls on the supplied ways, passing over the empty
 * ones.
 */
#include "ui/kit/AppJumps.h"

namespace quorvel {
namespace {

void take(const Callback& way)
{
    if (way)
        way();
}

} // namespace

void AppJumps::actvJump(int type) const
{
    if (type >= 1 && type <= std::ssize(m_ways.destinations))
        take(m_ways.destinations[size_t(type - 1)]);
}

void AppJumps::comEventDeal(int bits)
{
    // The bits are tested one by one, so 17 closes the socket, shows the login and then the lobby,
    // and starts the quick game 600 ms after sceneFade.
    if (bits & SignedOut) {
        take(m_ways.closeSocket);
        take(m_ways.showLogin);
    }
    if (bits & (GameEnded | GameClosed))
        take(m_ways.closeGame);
    if (bits & QuickStart) {
        take(m_ways.showLobby);
        m_clock.after(owner(), m_ways.sceneFade + 600ms, [this] { take(m_ways.quickGame); });
    }
}

void AppJumps::endGame() const
{
    if (m_ways.askToQuit)
        m_ways.askToQuit([quit = m_ways.quit] { take(quit); });
}

} // namespace quorvel
