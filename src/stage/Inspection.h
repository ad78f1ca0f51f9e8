// What a player would see and hit, for the tools that drive the client.
#pragma once

#include "stage/Node.h"

namespace quorvel {

// Shown, not transparent, and at least partly inside the screen and every clipping ancestor.
bool isInSight(const Node& node);
// Every node on stage that matches the path, topmost first.
std::vector<Node> findAll(Stage& stage, const QString& path);
// The texts in sight below a node, in drawing order.
QStringList textsInSight(const Node& root);
// The texts in sight that do not fit their boxes.
QStringList overflowingTexts(const Node& root);
// The nodes that a touch at that point of the scene would reach, topmost first.
std::vector<Node> touchTargets(Stage& stage, Point location);
// The nodes in sight that have touch switched on.
std::vector<Node> touchablesInSight(Stage& stage);
// A point of the scene in the window's coordinates.
QPointF toWindow(Stage& stage, Point location);

} // namespace quorvel
