import QtQuick
import Quorvel

DesignArea {
    Mask { objectName: "Panel_mask" }

    RanksPlate {
        objectName: "Panel_1"
        width: 520
        height: 700

        Repeater {
            // Five card bytes, and how many of them make the hand.
            model: [
                { cards: [49, 61, 60, 59, 58], used: 5 },
                { cards: [41, 40, 39, 38, 37], used: 5 },
                { cards: [60, 44, 28, 12, 20], used: 4 },
                { cards: [61, 45, 29, 7, 55], used: 5 },
                { cards: [17, 27, 24, 22, 19], used: 5 },
                { cards: [10, 57, 40, 23, 6], used: 5 },
                { cards: [56, 40, 8, 29, 35], used: 3 },
                { cards: [59, 11, 37, 21, 1], used: 4 },
                { cards: [33, 17, 58, 7, 34], used: 2 },
                { cards: [49, 44, 25, 5, 19], used: 1 }
            ]

            Row {
                id: row
                required property int index
                required property var modelData
                x: 24
                y: 58 + 63 * index
                spacing: 3

                Repeater {
                    model: 5

                    Picture {
                        required property int index
                        width: 43
                        height: 58
                        name: "card/" + row.modelData.cards[index]
                        tint: index < row.modelData.used ? "white" : "#8c8c96"
                    }
                }
                Label {
                    objectName: "Text_" + (row.index + 1)
                    width: 250
                    height: 58
                    leftPadding: 18
                    bold: true
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
