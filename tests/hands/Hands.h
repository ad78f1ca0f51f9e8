// A player's hands and eyes on a stage: real input events in, what is in sight out.
#pragma once

#include "stage/Inspection.h"
#include "stage/Stage.h"
#include "stage/Widgets.h"

#include <QEvent>
#include <QObject>

namespace quorvel {

// A path is a node's name, after any of its ancestors' names: "btnClose", "TipsDialogS/btnClose". A scene or a dialog
// bears the stem of its layout. Frames are drawn only for pictures, unless asked for.
class Hands : private QObject {
public:
    Hands(Stage& stage, ManualClock& clock);

    // Lets time pass; with no time, only what is already due.
    void wait(Millis time = 0ms) { m_clock.advance(time); }
    // False when the condition still does not hold after that much time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 60s, Millis step = 100ms);
    [[nodiscard]] bool waitFor(const QString& path, Millis limit = 60s);

    // The topmost node in sight that matches, or none.
    template <class Handle = Node>
    Handle find(const QString& path) const
    {
        const std::vector<Node> all = allInSight(path);
        return all.empty() ? Handle() : Handle(all.front().state());
    }
    // Topmost first.
    std::vector<Node> allInSight(const QString& path) const;
    bool sees(const QString& path) const { return bool(find(path)); }
    // The texts in sight below that node, or on the whole screen.
    QStringList texts(const QString& path = {}) const;
    // The same, joined by blanks.
    QString textOf(const QString& path) const { return texts(path).join(u' '); }
    bool reads(const QString& fragment) const;

    // In sight, enabled, and with a spot that nothing else covers.
    bool canTap(const QString& path) const { return canTap(find(path)); }
    bool canTap(const Node& node) const { return spotOn(node).has_value(); }
    // Fails the test when it cannot be tapped.
    void tap(const QString& path);
    void tap(const Node& node);
    // Points are the scene's.
    void tapAt(Point point);
    void press(Point point);
    void moveTo(Point point);
    void release(Point point);
    // The finger rests before it lifts, so nothing is thrown.
    void drag(Point from, Point to);
    // Taps the field and types at its cursor.
    void type(const QString& path, const QString& text);
    void pressKey(Qt::Key key, const QString& text = {});
    void pressBack() { pressKey(Qt::Key_Escape); }

    void resizeWindow(QSize frame);
    void setDrawing(bool drawing);
    QImage picture() const { return m_stage.capture(); }
    // Writes <name>.png into $QUORVEL_PICTURES when that is set. Either way a text that overflows fails the test.
    void savePicture(const QString& name) const;

private:
    bool eventFilter(QObject*, QEvent* event) override;
    std::optional<Point> spotOn(const Node& node) const;
    void sendMouse(QEvent::Type type, Point point);

    Stage& m_stage;
    ManualClock& m_clock;
    bool m_drawing = false;
};

} // namespace quorvel
