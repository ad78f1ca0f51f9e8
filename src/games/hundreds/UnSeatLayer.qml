import QtQuick
import Quorvel

// The players without a seat, three to a row.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1060
        height: 570
        caption: "hundreds_standing_title"

        Row {
            x: 36
            y: 40
            spacing: 10
            visible: count.text !== ""

            Label { height: 44; caption: "hundreds_standing_count"; color: Theme.muted }
            Label { id: count; objectName: "txtCount"; height: 44; bold: true; color: Theme.amount }
        }
        Surface {
            x: 26
            y: 90
            width: 1008
            height: 454
            look: "well"

            Scroller { objectName: "lvPlayers"; anchors.fill: parent; padding: 10; spacing: 8 }
            Label { objectName: "txtEmpty"; anchors.fill: parent; visible: false; caption: "hundreds_standing_empty"; size: 28; color: Theme.muted }
        }

        Template {
            objectName: "row"

            Item {
                width: 988
                height: 96

                Repeater {
                    model: 3

                    Surface {
                        required property int index

                        objectName: "cell" + (index + 1)
                        x: 332 * index
                        width: 324
                        height: 96
                        visible: false
                        look: "row"

                        HeadFrame { x: 12; y: 10; width: 76 }
                        Picture { objectName: "badge"; x: 0; y: 0; width: 40; height: 40 }
                        Label { objectName: "txtName"; x: 102; y: 10; width: 214; height: 38; horizontalAlignment: Text.AlignLeft; bold: true }
                        Label { objectName: "txtGold"; x: 102; y: 48; width: 214; height: 38; horizontalAlignment: Text.AlignLeft; bold: true; color: Theme.amount }
                    }
                }
            }
        }
    }
}
