/*
 * Answers what can be seen and touched by walking the live tree of Qt Quick items. One shared walk
 * goes through the items in drawing order, and the text, path and touchable queries each pass it a
 * filter of their own. The text queries cover the subtree of one node and give an empty list for
 * an empty node, while the path and touchable queries start at the root of the stage.
 */
#include "stage/Inspection.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/NodeState.h"

namespace quorvel {
namespace {

// Glyph boxes are a little larger than what they draw.
constexpr double widthTolerance = 2;
// A share of the line height, not points: with a 20 pixel font, a box 40 high takes content up to
// 47 high.
constexpr double heightTolerance = 0.35;

bool inSight(const QQuickItem& item, Backstage& backstage)
{
    // Qt's isVisible() is already false below a hidden ancestor, so the walk upwards only has to
    // look at opacity and clipping.
    if (!item.window() || !item.isVisible())
        return false;
    // Grown a little, since a node of no size still shows its children.
    QRectF area = item.mapRectToScene(QRectF({}, item.size())).adjusted(-0.5, -0.5, 0.5, 0.5);
    // Starts at the item itself, because opacity() tells an item's own value and not what it
    // inherits.
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (each->opacity() == 0)
            return false;
        if (each->clip() || each == &backstage.root())
            area &= each->mapRectToScene(QRectF({}, each->size()));
    }
    return !area.isEmpty();
}

void inPaintOrder(QQuickItem& item, bool onlyVisible, const std::function<void(QQuickItem&)>& visit)
{
    if (onlyVisible && !item.isVisible())
        return;
    visit(item);
    for (QQuickItem* child : childrenInPaintOrder(item))
        inPaintOrder(*child, onlyVisible, visit);
}

bool overflows(const QQuickItem& text)
{
    // Text inputs are never reported, though their texts are collected.
    if (!text.inherits("QQuickText"))
        return false;
    const double lineHeight = text.property("font").value<QFont>().pixelSize();
    return text.property("truncated").toBool() ||
           text.property("contentWidth").toDouble() > text.width() + widthTolerance ||
           (text.property("lineCount").toInt() > 1 &&
            text.property("contentHeight").toDouble() > text.height() + heightTolerance * lineHeight);
}

QStringList textsWhere(const Node& root, const std::function<bool(const QQuickItem&)>& wanted)
{
    QStringList texts;
    if (!root)
        return texts;
    Backstage& backstage = root.state()->backstage;
    backstage.polish();
    inPaintOrder(root.state()->item, true, [&](QQuickItem& item) {
        if ((item.inherits("QQuickText") || item.inherits("QQuickTextInput")) && inSight(item, backstage) &&
            wanted(item))
            texts.append(item.property("text").toString());
    });
    texts.removeAll(QString());
    return texts;
}

// The last step must be the item's own name; the others are sought among its ancestors, nearest
// first, and ancestors in between may go unnamed. So "shop/buy" matches a "buy" in a "panel" in a
// "shop". The path must not be empty.
bool matches(const QQuickItem& item, QStringList path)
{
    if (item.objectName() != path.takeLast())
        return false;
    for (const QQuickItem* above = item.parentItem(); above && !path.isEmpty(); above = above->parentItem()) {
        if (above->objectName() == path.last())
            path.removeLast();
    }
    return path.isEmpty();
}

} // namespace

bool isInSight(const Node& node)
{
    return node && inSight(node.state()->item, node.state()->backstage);
}

std::vector<Node> findAll(Stage& stage, const QString& path)
{
    Backstage& backstage = stage.backstage();
    backstage.polish();
    std::vector<Node> found;
    inPaintOrder(backstage.root(), false, [&, steps = path.split(u'/')](QQuickItem& item) {
        if (item.objectName() == steps.last() && matches(item, steps))
            found.emplace_back(&backstage.state(item));
    });
    // The walk meets what is drawn last at the end, so the reversal puts the topmost first.
    std::ranges::reverse(found);
    return found;
}

QStringList textsInSight(const Node& root)
{
    return textsWhere(root, [](const QQuickItem&) { return true; });
}

QStringList overflowingTexts(const Node& root)
{
    return textsWhere(root, overflows);
}

std::vector<Node> touchTargets(Stage& stage, Point location)
{
    return stage.backstage().touches().targetsAt(location);
}

std::vector<Node> touchablesInSight(Stage& stage)
{
    Backstage& backstage = stage.backstage();
    std::vector<Node> found;
    inPaintOrder(backstage.root(), true, [&](QQuickItem& item) {
        // An item without a state is judged by its "touchable" property; once it has one, the
        // state's flag alone counts.
        const NodeState* state = backstage.existingState(item);
        if ((state ? state->touchEnabled : item.property("touchable").toBool()) && inSight(item, backstage))
            found.emplace_back(&backstage.state(item));
    });
    return found;
}

QPointF toWindow(Stage& stage, Point location)
{
    // The window's y grows downwards. With 720 points visible at 1.5 pixels per point, (100, 700)
    // becomes (150, 30).
    return Point(location.x(), stage.visibleSize().height() - location.y()) * stage.fit().pixelsPerPoint;
}

} // namespace quorvel
