import QtQuick
import Quorvel

DesignArea {
    Mask {}

    RanksPlate {
        objectName: "Image_1"
        width: 420
        height: 508

        Repeater {
            model: ["three_of_a_kind", "straight_flush", "flush", "straight", "one_pair", "high_cards"]

            Label {
                required property int index
                required property string modelData
                x: 184
                y: 68 + 70 * index
                width: 220
                height: 60
                caption: modelData
                size: 26
                bold: true
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
