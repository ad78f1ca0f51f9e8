// Hands the one finger, or the mouse, to the nodes under it, topmost first.
#pragma once

#include "stage/Node.h"

class QEvent;
class QQuickItem;

namespace quorvel {

class Backstage;
class Scroller;

class TouchRouter {
public:
    explicit TouchRouter(Backstage& backstage) : m_backstage(backstage) {}

    // False for an event that is no touch.
    bool route(const QEvent& event);
    // Down to the first node that swallows the touch.
    std::vector<Node> targetsAt(Point location);
    // Whether a field was being edited.
    bool endEditing();

private:
    bool passesToPage(bool pressed, bool released, Point location);
    bool isPageAt(Point location);
    bool collect(QQuickItem& item, QPointF windowPoint, std::vector<Node>& targets);
    void begin(Point location);
    void move(Point location);
    void end(Point location, bool cancelled);
    void turnWheel(Point location, QPoint angle);
    void deliver(const Node& node, Touch::Phase phase, Point location);
    bool covers(const Node& node, Point location) const;
    Point fromWindow(QPointF windowPoint) const;

    Backstage& m_backstage;
    Point m_start;
    std::vector<Node> m_targets;
    // The scrolling views around the touched node, innermost first, and the one that took the touch over.
    std::vector<Node> m_scrollers;
    Node m_dragged;
    int m_finger = -1;
    bool m_toPage = false;
};

} // namespace quorvel
