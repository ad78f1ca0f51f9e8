/*
 * Acts on the nodes it is handed and keeps no state, except that UiDelegate remembers what it has
 * found. Measuring and blocking go through scene coordinates, so they allow for where the parent
 * lies. Searches return an empty node when nothing matches.
 */
#include "ui/kit/Nodes.h"

#include "stage/Stage.h"

#include <QFileInfo>

namespace quorvel {
namespace {

Rect boundsWithChildren(const Node& node)
{
    Rect bounds = node.boundsInScene();
    for (const Node& child : node.children())
        bounds |= boundsWithChildren(child);
    return bounds;
}

} // namespace

void darkNode(const Node& node, double factor)
{
    node.setGrey(factor);
}

void unDarkNode(const Node& node)
{
    node.setGrey(0);
}

void GeryNode(const Node& node)
{
    darkNode(node);
}

void unGeryNode(const Node& node)
{
    unDarkNode(node);
    for (const Node& child : node.children())
        unGeryNode(child);
}

void horizontalLayout(std::vector<Node> nodes)
{
    if (nodes.empty())
        return;
    std::ranges::stable_sort(nodes, {}, [](const Node& node) { return node.position().x(); });
    const auto leftOf = [](const Node& node) { return node.position().x() - node.anchor().x() * node.width(); };
    // Halfway between the outer edges: two nodes 100 wide, anchored in the middle at x = 100 and
    // 300, span 50 to 350, so 200 is taken off and they end at -100 and 100.
    const double middle = (leftOf(nodes.front()) + leftOf(nodes.back()) + nodes.back().width()) / 2;
    for (const Node& node : nodes)
        node.setX(node.position().x() - middle);
}

void rank(const std::vector<Node>& nodes, Point start, Point end)
{
    std::vector<Node> hidden;
    std::ranges::remove_copy_if(nodes, std::back_inserter(hidden), &Node::isVisible);
    if (hidden.empty())
        return;
    hidden.back().setPosition(end);
    // The nodes between keep the start's y: with four from x = 0 to 300, the middle two go to 100
    // and 200.
    for (size_t i = 1; i + 1 < hidden.size(); ++i)
        hidden[i].setPosition(std::lerp(start.x(), end.x(), double(i) / double(hidden.size() - 1)), start.y());
    // Placed after the last one, so that a single hidden node ends at the start point.
    hidden.front().setPosition(start.x(), hidden.front().name() == "shopBtn" ? 0 : start.y());
}

Size getUiPushBtnSize(const Node& node)
{
    const Rect bounds = boundsWithChildren(node);
    const Node parent = node.parent();
    return parent ? Rect(parent.fromScene(bounds.topLeft()), parent.fromScene(bounds.bottomRight())).normalized().size()
                  : bounds.size();
}

void lockLayer(const Node& layer)
{
    layer.onTouch([](const Touch&) {});
    layer.setSwallowsTouches(true);
}

Node addBlockingLayer(const Node& parent, const QColor& color, int zOrder)
{
    if (!parent)
        return {};
    const auto layer = parent.add<Sheet>(color, parent.stage()->visibleSize());
    layer.setAnchor(anchor::bottomLeft);
    layer.setPosition(parent.fromScene({0, 0}));
    layer.setZOrder(zOrder);
    lockLayer(layer);
    return layer;
}

Node ui_(const Node& root, const QString& name)
{
    return root.findIfAny(name);
}

Node ui_(const Node& root, int tag)
{
    for (const Node& child : root.children()) {
        // Depth first: a match deep under the first child comes before the second child itself.
        if (const Node found = child.tag() == tag ? child : ui_(child, tag))
            return found;
    }
    return {};
}

Node ui_Load_BFile(Stage& stage, const QString& file)
{
    return stage.load(QFileInfo(file).completeBaseName());
}

Node UiDelegate::operator[](const QString& name)
{
    // A miss stays an empty entry and is searched again, so a node added later is still found.
    Node& node = m_found[name];
    if (!node)
        node = ui_(m_root, name);
    return node;
}

} // namespace quorvel
