// List cells and number displays made in code. None is yet added anywhere.
#pragma once

#include "stage/Widgets.h"

namespace quorvel {

// A row of the purchase record.
Node recordCeiNode(Stage& stage, const QString& time, const QString& goods, const QString& price);
Node shopCeilNode(Stage& stage, const QString& picture, const QString& name, const QString& price, Callback onBuy);

struct CellContent {
    QString background;
    QString photo;
    QString title;
    QString detail;
    QString buttonTitle;
    Callback onTap;
};

Node ceilNode(Stage& stage, const CellContent& content);

// The points mark, followed by a number.
class JiFenNode : public Node {
public:
    using Node::Node;
    void setString(const QString& number) const { find<Label>("number").setText(number); }
};

JiFenNode getJiFenNode(Stage& stage, const QString& number);
// The word for a multiplier, followed by its digits.
Node getBeiShuNode(Stage& stage, quint64 multiple);

} // namespace quorvel
