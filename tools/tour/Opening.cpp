#include "Opening.h"

#include "services/Services.h"

#include <QWindow>

namespace quorvel {

// The tap begins when its press reaches the window: finding the button is the driver's work, and not timed.
// The window may go first, when a tap restarts the client; a filter goes with its object.
class OpeningTimer::PressWatch : public QObject {
public:
    PressWatch(QWindow& window, QElapsedTimer& timer) : m_timer(timer) { window.installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) && !m_timer.isValid())
            m_timer.start();
        return false;
    }

    QElapsedTimer& m_timer;
};

OpeningTimer::OpeningTimer(Player& player) : m_press(std::make_unique<PressWatch>(player.stage.window(), m_timer))
{
    Services& services = player.services();
    services.dialogs.opening.listen(m_watch, [this, &services](const QString&) {
        if (std::exchange(m_opening, true))
            return;
        start();
        const std::vector<Command> known = hallOf(services).registeredCommands();
        // Runs as soon as the opening's own handling is over.
        services.clock.after(m_watch, 0ms, [this, &services, known] {
            m_millis = double(m_timer.nsecsElapsed()) / 1e6;
            std::ranges::set_difference(hallOf(services).registeredCommands(), known, std::back_inserter(m_asked));
        });
    });
    // Heard after the handler has run.
    socketOf(services).delivered().listen(m_watch, [this](const Packet& packet) {
        if (m_opening && std::ranges::find(m_asked, packet.cmd()) != m_asked.end())
            m_millis = double(m_timer.nsecsElapsed()) / 1e6;
    });
}

OpeningTimer::~OpeningTimer() = default;

void OpeningTimer::start()
{
    if (!m_timer.isValid())
        m_timer.start();
}

} // namespace quorvel
