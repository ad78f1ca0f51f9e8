/*
 * Builds each cell as a bare node of fixed size, with any background at its centre and its texts
 * and pictures at fixed points inside it. The caller adds the returned node to a parent and places
 * it. The two number displays are given no size and are laid out from their origin instead.
 */
#include "ui/kit/Cells.h"

#include "base/Fill.h"
#include "stage/Stage.h"
#include "ui/Builders.h"
#include "ui/kit/PushButtons.h"

namespace quorvel {
namespace {

Node cellOf(Stage& stage, Size size, const QString& background = {})
{
    const Node cell = Node::make(stage);
    cell.setSize(size);
    if (!background.isEmpty())
        cell.add<NineSlice>(background, size).setPosition(cell.centre());
    return cell;
}

void addPicture(const Node& cell, const QString& name, double height, Point position)
{
    const auto picture = cell.add<Picture>(name);
    picture.setPosition(position);
    // Pictures are only ever shrunk: with a height of 96, one 192 high is drawn at half size and
    // one 60 high stays as it is.
    if (picture.height() > height)
        picture.setScale(height / picture.height());
}

} // namespace

Node recordCeiNode(Stage& stage, const QString& time, const QString& goods, const QString& price)
{
    const Node cell = cellOf(stage, {1000, 64});
    for (const auto& [text, x] : {std::pair{time, 174.57}, {goods, 471.81}, {price, 822.67}})
        Text(text, "Marker Felt", Qt::black, 36, Qt::AlignCenter, {x, cell.height() / 2}, cell);
    return cell;
}

Node shopCeilNode(Stage& stage, const QString& picture, const QString& name, const QString& price, Callback onBuy)
{
    const Node cell = cellOf(stage, {300, 229}, "Shop_ItemBg.png");
    Text(name, {}, QColor(192, 44, 18), 32, Qt::AlignCenter, {150, 200}, cell).setFitWidth(270);
    addPicture(cell, picture, 96, {150, 128});
    // The button hands its click a Touch, so a wrapper drops it and also covers an empty onBuy.
    const Node buy = textButton(stage, {"Shop_BtnBuy.png"}, {240, 64}, price, 44, QColor(255, 242, 172),
                                [onBuy = std::move(onBuy)](const Touch&) {
                                    if (onBuy)
                                        onBuy();
                                });
    cell.addChild(buy);
    buy.setPosition(150, 44);
    return cell;
}

Node ceilNode(Stage& stage, const CellContent& content)
{
    const Node cell = cellOf(stage, {760, 110}, content.background);
    addPicture(cell, content.photo, 86, {60, 55});
    for (const auto& [text, size, y] : {std::tuple{content.title, 28, 74.0}, {content.detail, 22, 34.0}}) {
        const auto label = cell.add<Label>(text, size);
        label.setFitWidth(420);
        label.setAnchor(anchor::left);
        label.setPosition(120, y);
    }
    const auto button = cell.add<Button>(content.buttonTitle);
    button.setSize({180, 64});
    button.setPosition(650, 55);
    if (content.onTap)
        button.onTap(content.onTap);
    return cell;
}

JiFenNode getJiFenNode(Stage& stage, const QString& number)
{
    // JiFenNode adds no fields; it is a typed handle on the state of a plain node just made.
    const JiFenNode node(Node::make(stage).state());
    const auto addPart = [&](const QString& text, Point anchor) {
        const auto label = node.add<Label>(text, 32, stage.gallery().color("amount"));
        label.setBold(true);
        label.setAnchor(anchor);
        label.setPosition(0, 0);
        return label;
    };
    // The mark ends and the number begins at x = 0, so a longer number grows to the right and does
    // not move the mark.
    addPart("分", anchor::right);
    // setString finds this label by its name.
    addPart(number, {0, 0.65}).setName("number");
    return node;
}

Node getBeiShuNode(Stage& stage, quint64 multiple)
{
    const Node node = Node::make(stage);
    node.add<Picture>("beishu_wenzi.png");
    const QString digits = asText(multiple);
    // The text 12 gives beishu_1.png at x = 50 and beishu_2.png at x = 70.
    for (int index = 0; index < digits.size(); ++index)
        node.add<Picture>(fill("beishu_%s.png", digits.mid(index, 1))).setPosition(50 + 20 * index, 0);
    return node;
}

} // namespace quorvel
