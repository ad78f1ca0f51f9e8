// Small operations on nodes that are already there: shading, arranging, finding and blocking touches.
#pragma once

#include "stage/Widgets.h"

#include <QHash>
#include <QStringList>

namespace quorvel {

inline bool isExistObj(const Node& node)
{
    return bool(node);
}

// Every picture of the node and below it is drawn as factor x (r + g + b); labels stay as they are.
void darkNode(const Node& node, double factor = 0.3);
void unDarkNode(const Node& node);
void GeryNode(const Node& node);
void unGeryNode(const Node& node);

// Shifts the nodes so that their row is centred on x = 0 of their parent.
void horizontalLayout(std::vector<Node> nodes);
// Spreads the hidden nodes of the list evenly from one point to the other. A first "shopBtn" goes to y = 0.
void rank(const std::vector<Node>& nodes, Point start, Point end);
// The size of the box around the node and its children, in its parent's points.
Size getUiPushBtnSize(const Node& node);

// The node takes every touch on it and does nothing with it.
void lockLayer(const Node& layer);
// A screen-sized node that does just that.
Node addBlockingLayer(const Node& parent, const QColor& color, int zOrder);

constexpr bool isTouchBegan(Touch::Phase phase)
{
    return phase == Touch::Phase::Began;
}

constexpr bool isTouchMoved(Touch::Phase phase)
{
    return phase == Touch::Phase::Moved;
}

constexpr bool isTouchEnded(Touch::Phase phase)
{
    return phase == Touch::Phase::Ended;
}

constexpr bool isTouchCanceled(Touch::Phase phase)
{
    return phase == Touch::Phase::Cancelled;
}

// A descendant by name or by tag; false when there is none.
Node ui_(const Node& root, const QString& name);
Node ui_(const Node& root, int tag);
// By the file name of a layout, of which only the stem counts. Layouts have one format, so the two are the same.
Node ui_Load_BFile(Stage& stage, const QString& file);
inline Node ui_Load_JFile(Stage& stage, const QString& file)
{
    return ui_Load_BFile(stage, file);
}

// Finds the nodes of a layout by name, each only once.
class UiDelegate {
public:
    explicit UiDelegate(Node root) : m_root(std::move(root)) {}
    Node operator[](const QString& name);

private:
    Node m_root;
    QHash<QString, Node> m_found;
};

// Nothing for no layout.
inline std::optional<UiDelegate> ui_delegate(const Node& root)
{
    return root ? std::optional<UiDelegate>(root) : std::nullopt;
}

} // namespace quorvel
