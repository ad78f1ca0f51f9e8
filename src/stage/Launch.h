// The game's window as a start makes it first: before the engine, the layouts and the first scene, it puts up the
// first screen as an earlier start of the same size drew it, so that a player who comes back sees the game at once.
// The first scene's own frame takes its place.
#pragma once

#include "base/Clock.h"

#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace quorvel {

class Launch {
public:
    // The picture comes from the folder that the stage keeps its first pictures in. This returns once it has reached
    // the screen, or after `patience`; without a picture of the frame's size, the window is only made.
    Launch(const QString& ground, const QString& folder, QSize frame, Millis patience);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

    // The kept picture is on the screen.
    bool shown() const { return m_shown; }

private:
    friend class Backstage;

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_picture;
    bool m_shown = false;
};

} // namespace quorvel
