// A weak handle to one node of the scene graph.
#pragma once

#include "base/Registration.h"
#include "base/Types.h"
#include "stage/Geometry.h"

#include <QColor>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace quorvel {

class Action;
class NodeState;
class Stage;
class View;

struct Touch {
    // A finger lifted outside the node, or taken over by a scrolling view, ends in Cancelled.
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    // In the scene's coordinates.
    Point location;
    Point start;
};

using TouchHandler = std::function<void(const Touch&)>;

// Handles are cheap to copy. Once its node is removed a handle is false and every operation on it does nothing; the
// memory goes only after the current callback, so a callback may remove its own node. A node is an Owner.
//
// A position is that of the node's anchor, measured from its parent's lower left corner.
class Node {
public:
    Node() = default;
    explicit Node(NodeState* state);
    // An empty node of no size. Usually reached as `parent.add<Node>()`.
    static Node make(Stage& stage);

    explicit operator bool() const { return state() != nullptr; }
    bool operator==(const Node& other) const { return state() == other.state(); }
    Owner owner() const;

    // --- Finding

    // The nearest descendant of that name; "bg/btnClose" looks inside "bg". A miss is logged as a defect.
    template <class Handle = Node>
    Handle find(const QString& path) const
    {
        return Handle(lookUp(path, true).state());
    }
    template <class Handle = Node>
    Handle findIfAny(const QString& path) const
    {
        return Handle(lookUp(path, false).state());
    }
    Node childByTag(int tag) const;
    Node parent() const;
    // In drawing order.
    std::vector<Node> children() const;
    // The view that this node is the root of, if any.
    View* view() const;

    QString name() const;
    void setName(const QString& name) const;
    int tag() const;
    void setTag(int tag) const;

    // --- The tree

    // Makes a handle type (`add<Picture>("game/graybg.png")`) or a view (`add<Seat>(services)`) and adds it.
    template <class T, class... Arguments>
    auto add(Arguments&&... arguments) const;
    Node addLayout(const QString& stem) const;
    // Also moves a node here from another parent, keeping its position and its actions.
    void addChild(const Node& child) const;
    void addChild(const Node& child, int zOrder) const;
    // Ends the node and all below it, with their actions and whatever they own.
    void remove() const;
    void removeAllChildren() const;
    // Takes the node out of the tree alive. Its actions pause until it is added again.
    void detach() const;
    // A kept node is only detached, with its actions stopped, when an ancestor is removed.
    void setKept(bool kept) const;
    bool isOnStage() const;

    Registration onEntered(Owner owner, Callback listener) const;
    Registration onExited(Owner owner, Callback listener) const;

    // --- Place

    Point position() const;
    void setPosition(Point position) const;
    void setPosition(double x, double y) const { setPosition({x, y}); }
    void setX(double x) const { setPosition(x, position().y()); }
    void setY(double y) const { setPosition(position().x(), y); }
    // A layout's node starts with its transformOrigin, which is its centre unless the layout says otherwise.
    Point anchor() const;
    void setAnchor(Point anchor) const;
    Size size() const;
    void setSize(Size size) const;
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    // The middle of the node in its own coordinates: where to put a centred child.
    Point centre() const { return centreOf(size()); }
    double scale() const { return scaleX(); }
    double scaleX() const;
    double scaleY() const;
    void setScale(double scale) const { setScale(scale, scale); }
    void setScale(double x, double y) const;
    // Degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees) const;
    void setMirrored(bool mirrored) const;
    // Among equals, the one added later is drawn above and is touched first. Below 0 lies behind the parent.
    int zOrder() const;
    void setZOrder(int zOrder) const;

    Point toScene(Point local) const;
    Point fromScene(Point point) const;
    Rect boundsInScene() const;

    // --- Look

    // The node's own flag; `isShown` also asks its ancestors, and whether it is on stage.
    bool isVisible() const;
    bool isShown() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    // 0 to 255, and it multiplies into the children. A transparent node can still be touched.
    int opacity() const;
    void setOpacity(int opacity) const;
    // Multiplies every picture and surface of the subtree; on a label it is the colour.
    QColor tint() const;
    void setTint(const QColor& tint) const;
    // Draws the subtree's pictures and surfaces as factor x (r + g + b). 0 gives them their colours back.
    void setGrey(double factor) const;
    void setClipping(bool clipping) const;

    // A property that the node's layout declares.
    QVariant get(const char* property) const;
    // What the theme's component plays ("button", "slider"...), empty for a node that plays none.
    QString role() const;
    void set(const char* property, const QVariant& value) const;

    // --- Touch

    // A node has one handler. These two replace it and switch touch on; `setTouchHandler` only replaces it.
    void onTouch(TouchHandler handler) const;
    void onTap(Callback callback) const;
    void setTouchHandler(TouchHandler handler) const;
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled) const;
    // By default a touched node keeps the touch from everything beneath it.
    void setSwallowsTouches(bool swallows) const;
    void setTouchableWhenHidden(bool touchable) const;
    // A disabled node and its subtree ignore touches, and buttons look it.
    bool isEnabled() const;
    void setEnabled(bool enabled) const;

    // --- Actions (stage/Action.h)

    // Starts once the current callback has returned, and only runs while the node is on stage.
    void run(const Action& action, int tag = 0) const;
    // A timer that pauses, stops and ends with the node's actions.
    void after(Millis delay, Callback callback, int tag = 0) const;
    void every(Millis period, Callback callback, int tag = 0) const;
    void stopActions(int tag) const;
    void stopAllActions() const;
    bool hasActions() const;
    bool hasActions(int tag) const;

    // For the stage's own use. Null once the node is removed.
    NodeState* state() const;
    Stage* stage() const;

private:
    Node lookUp(const QString& path, bool required) const;

    QPointer<QObject> m_state;
};

template <class T, class... Arguments>
auto Node::add(Arguments&&... arguments) const
{
    if constexpr (std::derived_from<T, View>) {
        const auto made = T::template create<T>(std::forward<Arguments>(arguments)...);
        addChild(made.node());
        return made;
    } else {
        const T made = *this ? T::make(*stage(), std::forward<Arguments>(arguments)...) : T();
        addChild(made);
        return made;
    }
}

} // namespace quorvel
