import QtQuick
import Quorvel

DesignArea {
    Mask {}
    Picture { x: 240; y: 40; width: 800; height: 640; name: "effect/rays"; tint: Theme.gold; opacity: 0.35 }
    Surface {
        x: 290
        y: 120
        width: 700
        height: 570
        look: "dialog"

        Label { objectName: "tx_welcome"; x: 40; y: 62; width: 620; height: 90; size: 28; wrap: true; color: Theme.text }
        Button { objectName: "bt_get"; x: 230; y: 460; width: 240; height: 76; caption: "regist_get"; size: 32 }
    }
    Picture { objectName: "Image_title"; x: 430; y: 88; width: 420; height: 64; name: "Hall/registReward/title.png" }

    Template {
        objectName: "Node_1"

        Item {
            width: 180
            height: 190

            Surface { anchors.fill: parent; look: "well" }
            Picture { objectName: "img"; x: 30; y: 14; width: 120; height: 120 }
            Label { objectName: "tx_count"; x: 8; y: 140; width: 164; height: 40; size: 28; bold: true; color: Theme.amount }
        }
    }
}
