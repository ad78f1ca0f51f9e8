/*
 * Makes labels, pictures and small containers with their font, size, anchor or place already set.
 * Text and addFullScreenView add the result to a parent at once; the other functions build it on
 * the stage and leave the adding to the caller. For gradient text and cut heads, one art is cut to
 * another through clippedArt and set on an ordinary Picture, while createClippBySize makes a node
 * that clips its children.
 */
#include "ui/Builders.h"

#include "base/Fill.h"
#include "stage/Stage.h"
#include "ui/ShaderUtils.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quorvel {

Label Text(const QString& text, const QString& font, const QColor& color, int size, Qt::Alignment alignment,
           Point position, const Node& parent)
{
    const auto label = parent.add<Label>(text, size, color);
    label.setFont(font);
    label.setAlignment(alignment);
    label.setPosition(position);
    return label;
}

Label createWithSystemFont(Stage& stage, const SystemFontText& options)
{
    const auto label = Label::make(stage, options.str, options.fontsize, options.color);
    label.setFont(options.fontname);
    label.setAlignment(Qt::AlignCenter);
    return label;
}

Node DoubleLab(Stage& stage, const QString& text, int size)
{
    const Node pair = Node::make(stage);
    pair.add<Label>(text, size, Qt::black);
    // Added after the black copy so that it lies over it; in the other order the shadow would
    // cover the text.
    pair.add<Label>(text, size).setY(2);
    return pair;
}

Picture GradientText(Stage& stage, const QString& text, int size, const QColor& start, const QColor& end,
                     Point direction)
{
    const QFont font = stage.gallery().font(size);
    const Size box = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    // Serves only as the stencil, in the same box as the gradient; the visible colours come from
    // the art below.
    const Art letters{fill("letters:%d:%s", size, text), box, [=](QPainter& painter, Size to) {
                          paintText(painter, {{}, to}, text, font, Qt::white);
                      }};
    const Art colours{fill("gradient:%d:%d:%d", start.rgba(), end.rgba(), qHashMulti(0, direction.x(), direction.y())),
                      box, [=](QPainter& painter, Size to) {
                          // Half the box along the direction, with y turned over because a painter
                          // counts it downwards. In a 100 x 40 box the default {0, -1} gives a
                          // reach of (0, 20), so the gradient runs from (50, 0) at the top to (50,
                          // 40) at the bottom.
                          const Point reach(direction.x() * to.width() / 2, -direction.y() * to.height() / 2);
                          QLinearGradient gradient(centreOf(to) - reach, centreOf(to) + reach);
                          gradient.setStops({{0, start}, {1, end}});
                          painter.fillRect(QRectF({}, to), gradient);
                      }};
    const auto picture = Picture::make(stage);
    picture.setArt(clippedArt(colours, letters));
    return picture;
}

Node BaseNode(Stage& stage)
{
    return Node::make(stage);
}

Picture BaseSprite(Stage& stage)
{
    return Picture::make(stage);
}

Picture getDDZSprite(Stage& stage, const QString& picture)
{
    const auto sprite = Picture::make(stage, picture);
    sprite.setPosition(centreOf(stage.visibleSize()));
    return sprite;
}

Node NodeWith9SpriteBG(Stage& stage, Size size, Point position, const QString& picture, const QRectF& capInsets,
                       Point backgroundAt)
{
    const Node node = Node::make(stage);
    node.setAnchor(anchor::bottomLeft);
    node.setSize(size);
    node.setPosition(position);
    const auto background = node.add<NineSlice>(picture, size, capInsets);
    background.setName("bg");
    background.setPosition(backgroundAt);
    return node;
}

NineSlice createItemBg(Stage& stage, const QString& picture, Size size)
{
    return NineSlice::make(stage, picture, size);
}

Node clip(Stage& stage, const Art& picture, const QString& stencil)
{
    const Node holder = Node::make(stage);
    const auto content = holder.add<Picture>();
    content.setName("img");
    content.setArt(clippedArt(picture, stage.gallery().art(stencil)));
    content.setPosition(0, 0);
    return holder;
}

Node clip(Stage& stage, const QString& picture)
{
    return clip(stage, stage.gallery().art(picture));
}

// Takes the stencil before the picture, whereas clip takes it after. Both are plain strings here,
// so swapped arguments would still compile.
Node createClippByModel(Stage& stage, const QString& stencil, const QString& picture)
{
    return clip(stage, stage.gallery().art(picture), stencil);
}

Node createClippBySize(Stage& stage, Size size)
{
    const Node node = Node::make(stage);
    node.setAnchor(anchor::centre);
    node.setSize(size);
    node.setClipping(true);
    return node;
}

ListView addFullScreenView(const Node& parent)
{
    // Without a parent the caller gets an empty list, to be tested before use.
    if (!parent)
        return {};
    const auto list = parent.add<ListView>(parent.stage()->visibleSize());
    list.setAnchor(anchor::bottomLeft);
    // The scene's origin in the parent's coordinates, so the list starts at the screen's corner
    // wherever the parent stands.
    list.setPosition(parent.fromScene({0, 0}));
    return list;
}

} // namespace quorvel
