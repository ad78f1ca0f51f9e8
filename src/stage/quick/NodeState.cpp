/*
 * Gives a Qt Quick item a y-up position, an anchor, a pose and a life on and off the stage. An
 * item stays with its QML layout until a position is set; from then on size changes of the item or
 * its parent place it again. Attaching, detaching and removing walk the subtree's states and tell
 * views, signals and performances, parents first on entry and children first on exit. Those
 * callbacks may change the tree, so the flags are checked again after them and the lists of states
 * taken afresh.
 */
#include "stage/quick/NodeState.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/Performance.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

namespace quorvel {
namespace {

// BottomRight is 8: column 2 gives x = 1, row 2 gives y = 1 - 1 = 0, the bottom in y-up terms.
Point anchorOf(QQuickItem::TransformOrigin origin)
{
    // The origins are numbered row by row from the top left.
    return {int(origin) % 3 / 2.0, 1 - int(origin) / 3 / 2.0};
}

// Parents before their children.
std::vector<QPointer<NodeState>> statesBelow(NodeState& root)
{
    std::vector<QPointer<NodeState>> states;
    forSubtree(root.item, [&](QQuickItem& item) {
        if (NodeState* state = root.backstage.existingState(item))
            states.emplace_back(state);
    });
    return states;
}

} // namespace

NodeState::NodeState(Backstage& backstage, QQuickItem& item)
    : QQuickTransform(&item), backstage(backstage), item(item), touchEnabled(item.property("touchable").toBool()),
      m_anchor(anchorOf(item.transformOrigin())), m_onStage(item.window() != nullptr)
{}

NodeState::~NodeState()
{
    // Set before the view goes, so that an attachTo called from its destructor moves nothing.
    m_removed = true;
    lifetime.end();
    ownedView.reset();
    backstage.forget(item);
}

Point NodeState::position() const
{
    if (m_position)
        return *m_position;
    // No position is held yet, so it is worked out from where the layout put the item. In a parent
    // 100 high, an item at y 10 and 20 high with its anchor in the middle is at 100 - 10 - 10 =
    // 80.
    const double parentHeight = item.parentItem() ? item.parentItem()->height() : item.height();
    return {item.x() + m_anchor.x() * item.width(), parentHeight - item.y() - (1 - m_anchor.y()) * item.height()};
}

void NodeState::setPosition(Point position)
{
    // Also true again after forgetPosition, when a new parent's layout may have set anchors that
    // must go.
    const bool first = !m_position;
    m_position = position;
    if (first) {
        takeOverFromLayout();
        followParent();
    }
    place();
}

void NodeState::setAnchor(Point anchor)
{
    // Read before the anchor changes, since a laid-out item's position is derived from it. The
    // position stays and the item moves: at x 100 and 40 wide, going from a middle to a left
    // anchor shifts its left edge from 80 to 100.
    const Point kept = position();
    m_anchor = anchor;
    setPosition(kept);
    update();
}

void NodeState::setSize(Size size)
{
    // A layout's node grows about its anchor, like any other.
    if (!m_position && item.parentItem() && !qobject_cast<Scroller*>(item.parentItem()->parentItem()))
        setPosition(position());
    // With a position held, these changes call place through followParent's connections. A child
    // of a scroller's content takes no position above, which would compete with the scroller's own
    // arranging.
    item.setWidth(size.width());
    item.setHeight(size.height());
}

void NodeState::takeOverFromLayout()
{
    QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
    if (!anchors)
        return;
    // Noted first, so that any change of size from dropping the anchors is undone below.
    const Size size = item.size();
    anchors->resetFill();
    anchors->resetCenterIn();
    anchors->resetLeft();
    anchors->resetRight();
    anchors->resetHorizontalCenter();
    anchors->resetTop();
    anchors->resetBottom();
    anchors->resetVerticalCenter();
    if (item.size() != size)
        item.setSize(size);
}

void NodeState::followParent()
{
    // The parent may have changed since the last call, so its connection is renewed, while those
    // to the item itself are made once.
    disconnect(m_parentResized);
    if (item.parentItem())
        m_parentResized = connect(item.parentItem(), &QQuickItem::heightChanged, this, &NodeState::place);
    if (!std::exchange(m_followsOwnSize, true)) {
        connect(&item, &QQuickItem::widthChanged, this, &NodeState::place);
        connect(&item, &QQuickItem::heightChanged, this, &NodeState::place);
    }
}

// The one place where y-up becomes y-down.
void NodeState::place()
{
    // applyTo works out its origin from the item's size, so a posed item needs a new matrix even
    // when it holds no position.
    if (m_pose)
        update();
    if (!m_position)
        return;
    const double parentHeight = item.parentItem() ? item.parentItem()->height() : 0;
    // The reverse of position(): 80 in a parent 100 high gives y = 100 - 80 - 10 = 10 again.
    item.setX(m_position->x() - m_anchor.x() * item.width());
    item.setY(parentHeight - m_position->y() - (1 - m_anchor.y()) * item.height());
}

NodeState::Pose NodeState::pose() const
{
    return m_pose.value_or(Pose{.scaleX = item.scale(), .scaleY = item.scale(), .rotation = item.rotation()});
}

void NodeState::setPose(const Pose& pose)
{
    const bool first = !m_pose;
    m_pose = pose;
    // The item's own scale and rotation would add to the transform's, a scale of 2 becoming 4, so
    // they are made neutral once the pose takes over.
    if (first) {
        item.setScale(1);
        item.setRotation(0);
        appendToItem(&item);
        followParent();
    }
    update();
}

void NodeState::applyTo(QMatrix4x4* matrix) const
{
    const QVector3D origin(float(m_anchor.x() * item.width()), float((1 - m_anchor.y()) * item.height()), 0);
    // A turn about the upright axis shows only as narrowing: 60 degrees halves the width, 90
    // leaves none, and beyond that the picture is reversed.
    const double across = std::cos(qDegreesToRadians(m_pose->turn)) * (m_pose->mirrored ? -1 : 1);
    matrix->translate(origin);
    matrix->rotate(float(m_pose->rotation), 0, 0, 1);
    matrix->scale(float(m_pose->scaleX * across), float(m_pose->scaleY));
    matrix->translate(-origin);
}

// Rounds up to eighths, with a quarter as the least: 1.05 becomes 1.125 and 0.1 becomes 0.25. The
// 0.01 keeps a value a hair above a step from going up to the next.
void NodeState::setSharpness(double scale)
{
    // In steps, so that a press or a pulse does not rasterise anything again.
    scale = std::max(std::ceil(std::abs(scale) * 8 - 0.01), 2.0) / 8;
    if (std::exchange(m_sharpness, scale) != scale)
        PaintedItem::repaintBelow(item);
}

void NodeState::attachTo(QQuickItem& parent)
{
    // Exit callbacks run in here and may remove the node, hence the check that follows.
    detach();
    if (m_removed)
        return;
    item.setParent(&parent);
    item.setParentItem(&parent);
    if (m_position) {
        followParent();
        place();
    }
    PaintedItem::repaintBelow(item);
    if (item.window())
        announceEntry();
}

void NodeState::detach()
{
    if (!item.parentItem())
        return;
    // Must come before the parent is cut, because an item without a window announces nothing.
    announceExit();
    if (m_removed)
        return;
    item.setParentItem(nullptr);
    // The wings own it now, so it does not die with its former parent.
    item.setParent(&backstage.wings());
}

void NodeState::remove()
{
    // A callback below may call remove() again; the second call does nothing.
    if (std::exchange(m_removing, true))
        return;
    announceExit();
    // Kept nodes are taken out before anything is cleaned up, so they survive with their actions
    // stopped.
    for (const auto& state : statesBelow(*this)) {
        if (state != this && state->kept && !state->m_removing) {
            state->detach();
            for (const auto& below : statesBelow(*state))
                below->stopActions(std::nullopt);
        }
    }
    // Cleanup has a round of its own, before any state here is marked removed. A state already
    // being removed by its own call is not cleaned up twice.
    for (const auto& state : statesBelow(*this)) {
        const bool due = state == this || !std::exchange(state->m_removing, true);
        if (due && state->view)
            state->view->onCleanup();
    }
    for (const auto& state : statesBelow(*this)) {
        state->m_removing = state->m_removed = true;
        state->lifetime.end();
        state->stopActions(std::nullopt);
    }
    // Hidden first, because anchors that follow a vanished parent would lay the subtree out again.
    item.setVisible(false);
    backstage.bury(item);
}

void NodeState::announceEntry()
{
    for (const auto& state : statesBelow(*this)) {
        // The flag is set before the callbacks, so a node is not announced twice if onEnter
        // attaches more nodes.
        if (state->m_removing || !state->item.window() || std::exchange(state->m_onStage, true))
            continue;
        for (const auto& performance : state->performances)
            performance->resume();
        if (state->view)
            state->view->onEnter();
        state->entered.notify();
    }
}

void NodeState::announceExit()
{
    if (!item.window())
        return;
    const auto states = statesBelow(*this);
    for (auto each = states.rbegin(); each != states.rend(); ++each) {
        NodeState& state = **each;
        if (!std::exchange(state.m_onStage, false))
            continue;
        if (state.view)
            state.view->onExit();
        state.exited.notify();
    }
    // Only now, since an exit callback may have started an action or added a node.
    for (const auto& state : statesBelow(*this)) {
        state->m_onStage = false;
        for (const auto& performance : state->performances)
            performance->pause();
    }
}

void NodeState::stopActions(std::optional<int> actionTag)
{
    // A copy, because stop() erases the performance from the list.
    for (const auto all = performances; const auto& performance : all) {
        if (!actionTag || performance->tag() == *actionTag)
            performance->stop();
    }
}

void NodeState::watchEditing()
{
    const auto* input = item.property("input").value<QQuickItem*>();
    if (!input || std::exchange(m_watchesEditing, true))
        return;
    connect(input, &QQuickItem::activeFocusChanged, this, &NodeState::editFocusChanged);
    connect(input, SIGNAL(textEdited()), this, SLOT(textEdited()));
    connect(input, SIGNAL(accepted()), this, SLOT(editReturned()));
}

void NodeState::editFocusChanged(bool focused)
{
    reportEdit(focused ? EditBox::Event::Began : EditBox::Event::Ended);
}

void NodeState::textEdited()
{
    // Qt's own limit counts UTF-16 units and would cut an emoji in half.
    const std::u32string typed = item.property("text").toString().toStdU32String();
    // Counted in code points, so an emoji of two UTF-16 units is one: with a limit of 5, seven
    // typed leave the first five.
    if (const size_t limit = item.property("limit").toUInt(); typed.size() > limit)
        item.setProperty("text", QString::fromStdU32String(typed.substr(0, limit)));
    reportEdit(EditBox::Event::Changed);
}

void NodeState::editReturned()
{
    reportEdit(EditBox::Event::Returned);
    EditBox(this).endEditing();
}

void NodeState::reportEdit(EditBox::Event event)
{
    // The copy lets a listener replace or clear editListener while it runs.
    if (const auto listener = editListener; listener && !m_removing)
        listener(event);
}

bool isExplicitlyVisible(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

QList<QQuickItem*> childrenInPaintOrder(const QQuickItem& item)
{
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

QQuickItem* descendantNamed(const QQuickItem& root, const QString& name)
{
    // Breadth first, which makes the nearest match win; the root itself is not tested.
    QList<QQuickItem*> queue = root.childItems();
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == name)
            return queue[next];
        queue += queue[next]->childItems();
    }
    return nullptr;
}

void forSubtree(QQuickItem& root, const std::function<void(QQuickItem&)>& visit)
{
    visit(root);
    // The children are listed after the visit to their parent, so those it adds are visited too. A
    // visit must not delete a sibling still to come.
    for (const auto children = root.childItems(); QQuickItem * child : children)
        forSubtree(*child, visit);
}

} // namespace quorvel
