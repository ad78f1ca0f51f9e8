import QtQuick
import Quorvel

// The banker and those who wait to be.
DesignArea {
    Mask {}
    DialogFrame {
        width: 780
        height: 600
        caption: "hundreds_queue_title"

        Label { objectName: "txtMinimum"; x: 30; y: 46; width: 720; height: 36; size: 22 }
        Label { objectName: "txtLimit"; x: 30; y: 80; width: 720; height: 36; size: 22; color: Theme.muted }
        Surface {
            x: 30
            y: 126
            width: 720
            height: 358
            look: "well"

            Scroller { objectName: "lvBank"; anchors.fill: parent; padding: 10; spacing: 8 }
        }
        Button { objectName: "btnApply"; x: 260; y: 502; width: 260; visible: false }

        Template {
            objectName: "row"

            Surface {
                width: 700
                height: 78
                look: "row"

                Surface { objectName: "bankerBg"; anchors.fill: parent; look: "row"; topColor: "#33ffd95e"; rimColor: Theme.faintGold; rimWidth: 2 }
                Picture { objectName: "badge"; x: 22; y: 15; width: 48; height: 48; name: "hundreds/banker_hat" }
                Label { objectName: "txtRank"; x: 16; width: 60; height: 78; size: 32; bold: true; color: Theme.muted }
                HeadFrame { x: 96; y: 7; width: 64 }
                Label { objectName: "txtName"; x: 180; width: 290; height: 78; horizontalAlignment: Text.AlignLeft; size: 26; bold: true }
                Label { objectName: "txtGold"; x: 480; width: 196; height: 78; horizontalAlignment: Text.AlignRight; size: 26; bold: true; color: Theme.amount }
            }
        }
    }
}
