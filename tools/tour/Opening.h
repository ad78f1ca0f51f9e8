// Times the opening of a dialog: from the tap's press reaching the window, or from the call that opens it, to the
// moment the dialog is built and what it asked the server for has come.
#pragma once

#include "driver/Player.h"

#include <QElapsedTimer>

namespace quorvel {

class OpeningTimer {
public:
    // Watches from now on, for as long as it lives.
    explicit OpeningTimer(Player& player);
    ~OpeningTimer();

    // For an opening that no tap makes.
    void start();
    bool hasOpened() const { return m_opening; }
    double millis() const { return m_millis; }
    // Since the press or the start; 0 before either.
    double elapsed() const { return m_timer.isValid() ? double(m_timer.nsecsElapsed()) / 1e6 : 0; }

private:
    class PressWatch;

    QElapsedTimer m_timer;
    double m_millis = 0;
    bool m_opening = false;
    std::vector<Command> m_asked;
    std::unique_ptr<PressWatch> m_press;
    Lifetime m_watch;
};

} // namespace quorvel
