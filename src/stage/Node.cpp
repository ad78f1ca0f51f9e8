/*
 * A Node is a light handle to a NodeState, which ties a Qt Quick item to what the stage adds to
 * it: tag, tint, touch settings and running actions. The methods are const because they change
 * that state and not the handle. They look the state up anew, so calls through an empty handle or
 * one whose node was removed do nothing or give a neutral value. Coordinates are in points with y
 * upwards and are flipped here where Qt's mapping is used. Timers are actions too, and run through
 * Performance.
 */
#include "stage/Node.h"

#include "stage/Action.h"
#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"
#include "stage/quick/Performance.h"

#include <QQmlProperty>

namespace quorvel {
namespace {

constexpr double fullOpacity = 255;

// The root of the stage counts as no node, so the parent of a node directly below it is empty.
Node nodeOf(Backstage& backstage, QQuickItem* item)
{
    return item && item != &backstage.root() ? Node(&backstage.state(*item)) : Node();
}

// Reads the whole pose, changes it and writes it back in one go, so that a setter of one part
// keeps the others.
void changePose(NodeState* state, const std::function<void(NodeState::Pose&)>& change)
{
    if (!state)
        return;
    NodeState::Pose pose = state->pose();
    change(pose);
    state->setPose(pose);
}

// Reaches the painted items that are in the subtree at the time of the call; those added later do
// not take the value over.
void setOnPaintedItems(NodeState* state, const char* property, const QVariant& value)
{
    if (!state)
        return;
    forSubtree(state->item, [&](QQuickItem& item) {
        if (qobject_cast<PaintedItem*>(&item))
            item.setProperty(property, value);
    });
}

} // namespace

Node::Node(NodeState* state) : m_state(state) {}

Node Node::make(Stage& stage)
{
    auto item = std::make_unique<QQuickItem>();
    // Qt would turn and scale an item about its centre by default.
    item->setTransformOrigin(QQuickItem::BottomLeft);
    return Node(&stage.backstage().adopt(std::move(item)));
}

NodeState* Node::state() const
{
    // A removed state can still be in memory, so a pointer that is not null is not enough.
    auto* found = static_cast<NodeState*>(m_state.data());
    return found && !found->isRemoved() ? found : nullptr;
}

Stage* Node::stage() const
{
    return *this ? &state()->backstage.stage() : nullptr;
}

Owner Node::owner() const
{
    return *this ? state()->lifetime.owner() : Owner();
}

// Each step is sought below the item that the step before it found, with no second try: if the
// "panel" found for "panel/title" holds no "title", another "panel" is not searched. A missing
// node comes back empty even when required, which only adds the log entry.
Node Node::lookUp(const QString& path, bool required) const
{
    if (!*this)
        return {};
    QQuickItem* found = &state()->item;
    for (const QString& step : path.split(u'/'))
        found = found ? descendantNamed(*found, step) : nullptr;
    if (!found && required)
        qCritical() << "Missing node" << path << "below" << name();
    return nodeOf(state()->backstage, found);
}

// Looks at direct children only; of several with the same tag, the one drawn first is returned.
Node Node::childByTag(int tag) const
{
    const auto all = children();
    const auto found = std::ranges::find(all, tag, &Node::tag);
    return found == all.end() ? Node() : *found;
}

Node Node::parent() const
{
    return *this ? nodeOf(state()->backstage, state()->item.parentItem()) : Node();
}

std::vector<Node> Node::children() const
{
    std::vector<Node> all;
    for (QQuickItem* child : *this ? childrenInPaintOrder(state()->item) : QList<QQuickItem*>())
        all.push_back(nodeOf(state()->backstage, child));
    return all;
}

View* Node::view() const
{
    return *this ? state()->view : nullptr;
}

QString Node::name() const
{
    return *this ? state()->item.objectName() : QString();
}

void Node::setName(const QString& name) const
{
    if (*this)
        state()->item.setObjectName(name);
}

int Node::tag() const
{
    return *this ? state()->tag : 0;
}

void Node::setTag(int tag) const
{
    if (*this)
        state()->tag = tag;
}

Node Node::addLayout(const QString& stem) const
{
    const Node layout = *this ? stage()->load(stem) : Node();
    addChild(layout);
    return layout;
}

// A child given to a parent that is gone is removed as well, so callers that build nodes for a
// screen already closed leave nothing behind.
void Node::addChild(const Node& child) const
{
    if (!*this)
        child.remove();
    else if (child)
        child.state()->attachTo(state()->item);
}

void Node::addChild(const Node& child, int zOrder) const
{
    child.setZOrder(zOrder);
    addChild(child);
}

void Node::remove() const
{
    if (*this)
        state()->remove();
}

void Node::removeAllChildren() const
{
    // children() returns a list of its own, so removing nodes does not disturb the loop.
    for (const Node& child : children())
        child.remove();
}

void Node::detach() const
{
    if (*this)
        state()->detach();
}

void Node::setKept(bool kept) const
{
    if (*this)
        state()->kept = kept;
}

bool Node::isOnStage() const
{
    return *this && state()->item.window();
}

Registration Node::onEntered(Owner owner, Callback listener) const
{
    return *this ? state()->entered.listen(std::move(owner), std::move(listener)) : Registration();
}

Registration Node::onExited(Owner owner, Callback listener) const
{
    return *this ? state()->exited.listen(std::move(owner), std::move(listener)) : Registration();
}

Point Node::position() const
{
    return *this ? state()->position() : Point();
}

void Node::setPosition(Point position) const
{
    if (NodeState* live = state())
        live->setPosition(position);
}

Point Node::anchor() const
{
    return *this ? state()->anchor() : Point();
}

void Node::setAnchor(Point anchor) const
{
    if (*this)
        state()->setAnchor(anchor);
}

Size Node::size() const
{
    // Written out because a default QSizeF is -1 by -1.
    return *this ? state()->item.size() : Size(0, 0);
}

void Node::setSize(Size size) const
{
    if (*this)
        state()->setSize(size);
}

double Node::scaleX() const
{
    return *this ? state()->pose().scaleX : 1;
}

double Node::scaleY() const
{
    return *this ? state()->pose().scaleY : 1;
}

void Node::setScale(double x, double y) const
{
    changePose(state(), [&](NodeState::Pose& pose) {
        pose.scaleX = x;
        pose.scaleY = y;
        // The larger factor decides, whatever its sign: a scale of -2 by 0.5 asks for a sharpness
        // of 2. A dead node never gets here, since changePose returns first.
        state()->setSharpness(std::max(std::abs(x), std::abs(y)));
    });
}

double Node::rotation() const
{
    return *this ? state()->pose().rotation : 0;
}

void Node::setRotation(double degrees) const
{
    changePose(state(), [&](NodeState::Pose& pose) { pose.rotation = degrees; });
}

// Kept apart from the scale, so scaleX() reads the same before and after.
void Node::setMirrored(bool mirrored) const
{
    changePose(state(), [&](NodeState::Pose& pose) { pose.mirrored = mirrored; });
}

int Node::zOrder() const
{
    return *this ? int(state()->item.z()) : 0;
}

// A node whose order changes goes above the siblings that already have the new order. An unchanged
// order returns early and leaves the stacking alone.
void Node::setZOrder(int order) const
{
    if (!*this || order == zOrder())
        return;
    QQuickItem& item = state()->item;
    item.setZ(order);
    // The last child is the topmost among equals. A node without a parent stands in for it here,
    // as stackAfter needs a sibling other than the item itself.
    const QQuickItem* last = item.parentItem() ? item.parentItem()->childItems().constLast() : &item;
    if (last != &item)
        item.stackAfter(last);
}

// Flips y twice, within the node and within the root. For an unturned node 100 high with its lower
// left corner at (50, 200) on a root 720 high, the local (0, 0) is (0, 100) to Qt, then (50, 520)
// in the root, and (50, 200) again in the scene.
Point Node::toScene(Point local) const
{
    if (!*this)
        return local;
    const QQuickItem& root = state()->backstage.root();
    const QPointF inRoot = state()->item.mapToItem(isOnStage() ? &root : nullptr, {local.x(), height() - local.y()});
    return {inRoot.x(), root.height() - inRoot.y()};
}

Point Node::fromScene(Point point) const
{
    if (!*this)
        return point;
    const QQuickItem& root = state()->backstage.root();
    // Without a window there is no common root to map from, so Qt maps through the node's own
    // ancestors alone.
    const QPointF local =
        state()->item.mapFromItem(isOnStage() ? &root : nullptr, {point.x(), root.height() - point.y()});
    return {local.x(), height() - local.y()};
}

Rect Node::boundsInScene() const
{
    // All four corners are needed because the node or an ancestor may be turned: a square of side
    // 100 turned by 45 degrees has bounds about 141 wide.
    return QPolygonF({toScene({0, 0}), toScene({width(), 0}), toScene({width(), height()}), toScene({0, height()})})
        .boundingRect();
}

bool Node::isVisible() const
{
    return *this && isExplicitlyVisible(state()->item);
}

// Unlike the node's own flag, this is also false when an ancestor is hidden or the node is off
// stage.
bool Node::isShown() const
{
    return isOnStage() && state()->item.isVisible();
}

void Node::setVisible(bool visible) const
{
    if (*this)
        state()->item.setVisible(visible);
}

int Node::opacity() const
{
    // Rounded, so that a value from 0 to 255 reads back as it was set. Qt limits the share to
    // between 0 and 1, so 300 reads back as 255.
    return *this ? qRound(state()->item.opacity() * fullOpacity) : 0;
}

void Node::setOpacity(int opacity) const
{
    if (*this)
        state()->item.setOpacity(opacity / fullOpacity);
}

QColor Node::tint() const
{
    if (const Label label = Label::from(*this))
        return label.color();
    return *this ? state()->tint : Qt::white;
}

// The tint is stored for tint() to read back, and handed to the label and the painted items, which
// do the drawing. For a label, tint() asks the label itself instead.
void Node::setTint(const QColor& tint) const
{
    if (!*this)
        return;
    state()->tint = tint;
    Label::from(*this).setColor(tint);
    setOnPaintedItems(state(), "tint", tint);
}

void Node::setGrey(double factor) const
{
    setOnPaintedItems(state(), "grey", factor);
}

void Node::setClipping(bool clipping) const
{
    if (*this)
        state()->item.setClip(clipping);
}

QVariant Node::get(const char* property) const
{
    if (!*this)
        return {};
    // Only logs: the read below still happens, and gives an invalid QVariant when the item has no
    // such value.
    if (state()->item.metaObject()->indexOfProperty(property) < 0)
        qCritical() << "Node" << name() << "has no property" << property;
    return state()->item.property(property);
}

QString Node::role() const
{
    return *this ? state()->item.property("role").toString() : QString();
}

void Node::set(const char* property, const QVariant& value) const
{
    // Unlike QObject::setProperty this also ends the layout's binding, which would otherwise undo the change.
    if (*this && !QQmlProperty::write(&state()->item, QLatin1String(property),
                                      Backstage::shown(QLatin1StringView(property), value)))
        qCritical() << "Node" << name() << "cannot take" << property << value;
}

// Replaces the handler set before, so onTouch and onTap on the same node do not add up. Switching
// touch off later keeps the handler.
void Node::onTouch(TouchHandler handler) const
{
    setTouchHandler(std::move(handler));
    setTouchEnabled(true);
}

void Node::onTap(Callback callback) const
{
    onTouch([callback = std::move(callback)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && callback)
            callback();
    });
}

void Node::setTouchHandler(TouchHandler handler) const
{
    if (*this)
        state()->touchHandler = std::move(handler);
}

bool Node::isTouchEnabled() const
{
    return *this && state()->touchEnabled;
}

void Node::setTouchEnabled(bool enabled) const
{
    if (*this)
        state()->touchEnabled = enabled;
}

void Node::setSwallowsTouches(bool swallows) const
{
    if (*this)
        state()->swallowsTouches = swallows;
}

void Node::setTouchableWhenHidden(bool touchable) const
{
    if (*this)
        state()->touchableWhenHidden = touchable;
}

// Qt also answers false while an ancestor is disabled, so this can differ from what setEnabled was
// given.
bool Node::isEnabled() const
{
    return *this && state()->item.isEnabled();
}

void Node::setEnabled(bool enabled) const
{
    if (*this)
        state()->item.setEnabled(enabled);
}

void Node::run(const Action& action, int tag) const
{
    if (*this)
        Performance::start(*state(), action, tag);
}

// The wait is an action of this node, so stopping the tag before the time is up also drops the
// callback.
void Node::after(Millis time, Callback callback, int tag) const
{
    run(sequence(delay(time), call(std::move(callback))), tag);
}

// The wait comes first: a period of 500 ms calls at about 500, 1000 and 1500, not at once.
void Node::every(Millis period, Callback callback, int tag) const
{
    run(repeatForever(sequence(delay(period), call(std::move(callback)))), tag);
}

void Node::stopActions(int tag) const
{
    if (*this)
        state()->stopActions(tag);
}

void Node::stopAllActions() const
{
    // No tag stands for all of them.
    if (*this)
        state()->stopActions(std::nullopt);
}

bool Node::hasActions() const
{
    return *this && !state()->performances.empty();
}

bool Node::hasActions(int tag) const
{
    return *this && std::ranges::count(state()->performances, tag, &Performance::tag) > 0;
}

} // namespace quorvel
