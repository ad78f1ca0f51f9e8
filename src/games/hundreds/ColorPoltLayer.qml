import QtQuick
import Quorvel

// The jackpot pool: its total, its biggest winner, and the hands that it pays for.
DesignArea {
    Mask {}
    DialogFrame {
        width: 820
        height: 500
        caption: "hundreds_pool_title"

        Surface {
            x: 170
            y: 58
            width: 480
            height: 88
            look: "pill"

            Picture { x: 24; y: 14; width: 60; height: 60; name: "table/money_bag" }
            Label { objectName: "txtTotal"; x: 92; width: 360; height: 88; size: 48; bold: true; color: Theme.amount }
        }
        Surface {
            x: 30
            y: 168
            width: 300
            height: 302
            look: "well"

            Label { x: 10; y: 8; width: 280; height: 44; caption: "hundreds_pool_top"; size: 22; color: Theme.muted }
            HeadFrame { x: 90; y: 60; width: 120 }
            Label { objectName: "txtName"; x: 10; y: 190; width: 280; height: 44; size: 26; bold: true }
            Label { objectName: "txtWon"; x: 10; y: 234; width: 280; height: 48; size: 32; bold: true; color: Theme.amount }
        }
        Surface {
            x: 346
            y: 168
            width: 444
            height: 302
            look: "well"

            Label { x: 10; y: 8; width: 424; height: 44; caption: "hundreds_pool_shares"; size: 22; color: Theme.muted }
            Repeater {
                model: 3

                Surface {
                    required property int index

                    objectName: "prize" + (index + 1)
                    x: 14
                    y: 58 + 80 * index
                    width: 416
                    height: 70
                    look: "row"

                    Label { objectName: "txtType"; x: 24; width: 250; height: 70; horizontalAlignment: Text.AlignLeft; size: 28; bold: true }
                    Label { objectName: "txtOdd"; x: 280; width: 112; height: 70; horizontalAlignment: Text.AlignRight; size: 34; bold: true; color: Theme.amount }
                }
            }
        }
    }
}
