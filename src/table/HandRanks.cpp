/*
 * Fills three help dialogs about hand ranks from fixed example hands and from name lists in the
 * language tables. The two three-card screens draw their examples through layExample, one at fixed
 * heights on a picture and the other in rows of a list. The hold'em screen only sets names on
 * labels that its layout already has. All the work is done in the constructors, and a tap on each
 * dialog's mask clears it.
 */
#include "table/HandRanks.h"

#include "stage/Scrolling.h"
#include "table/CardSprite.h"
#include "ui/UiServices.h"

namespace quorvel {

namespace {

using Example = std::array<int, 3>;

// Stands for a wild card in the examples. layExample tests for it before it builds a Card, so it
// never becomes one.
constexpr int wild = 0;

constexpr std::array<Example, 6> classicExamples{
    {{1, 49, 33}, {1, 13, 12}, {56, 59, 54}, {12, 59, 42}, {33, 17, 42}, {45, 42, 50}}};

// The order must match the names in "card_type_tips", since a row takes its hand and its name by
// the same index.
constexpr std::array<Example, 12> wildExamples{{{wild, wild, wild},
                                                {1, 17, 33},
                                                {wild, 1, 17},
                                                {1, 13, 12},
                                                {wild, 13, 12},
                                                {56, 59, 54},
                                                {wild, 59, 54},
                                                {12, 27, 42},
                                                {wild, 27, 42},
                                                {1, 17, 26},
                                                {wild, 17, 26},
                                                {45, 42, 50}}};

void layExample(const Node& parent, const Example& example, Point place)
{
    for (const int byte : example) {
        // A wild card is drawn as a frame picture, which needs another scale than the small card
        // sprites to sit in the same row.
        const Picture cell = byte == wild ? parent.add<Picture>("tips/xiala/zjh_frame_type1.png")
                                          : Picture(parent.add<CardSprite>().initSmall(Card(byte)));
        cell.setScale(byte == wild ? 0.96 : 0.65);
        cell.setPosition(place);
        // Cards stand 47 apart: a hand that starts at 45 has its others at 92 and 139.
        place.rx() += 47;
    }
}

} // namespace

PaiXingLayer::PaiXingLayer(UiServices& services) : Dialog(services, "paixing")
{
    find("pnlMask").onTap([this] { clearDialog(); });
    // Rows go down by 70 from 410, so the sixth stands at 60.
    for (int row = 0; const Example& example : classicExamples)
        layExample(find("Image_1"), example, Point(45, 410 - 70 * row++));
}

TSPaiXingLayer::TSPaiXingLayer(UiServices& services) : Dialog(services, "Teshupaixing")
{
    find("pnlMask").onTap([this] { clearDialog(); });
    const QStringList names = services.texts.getLocalTable("card_type_tips");
    for (int index = 0; const Example& example : wildExamples) {
        const Node row = find<ListView>("ListView_list").append(find<Template>("Panel_item"));
        // Looked up within the new row, as each row made from the template has a label of this
        // name. A list of names that is too short gives empty text, not a failure.
        row.find<Label>("Label_des").setText(names.value(index++));
        layExample(row, example, {25, 40});
    }
}

CardTypeLayer::CardTypeLayer(UiServices& services) : Dialog(services, "CardTypeLayer")
{
    find("Panel_mask").onTap([this] { clearDialog(); });
    // The labels count from 1, so the first name goes to Text_1.
    for (int number = 1; const QString& name : services.texts.getLocalTable("dzpk_card_type_tips"))
        findIfAny<Label>(QString("Panel_1/Text_%1").arg(number++)).setText(name);
}

} // namespace quorvel
