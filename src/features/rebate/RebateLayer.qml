import QtQuick
import Quorvel

// The rebate: the profit so far and what the next stage needs, the time left, and the ladder of stages.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 1040
        height: 540
        caption: "rebate_title"
        Label { x: 40; y: 52; width: 960; height: 34; size: 20; color: Theme.muted; caption: "rebate_subtitle" }
        Surface { x: 28; y: 92; width: parent.width - 56; height: 112; look: "well" }
        // The rich text stands here, left-aligned on its middle.
        Item { objectName: "nodeText"; x: 50; y: 148; width: 0; height: 0 }
        Item {
            objectName: "pnlTime"
            x: 300
            y: 222
            width: 440
            height: 48

            Surface { anchors.fill: parent; look: "pill" }
            Label { x: 16; width: 170; height: parent.height; size: 22; color: Theme.muted; caption: "rebate_layer_countdown_tips" }
            Label { objectName: "txtTime"; x: 186; width: 240; height: parent.height; size: 24; bold: true; color: Theme.amount }
        }
        Surface { x: 28; y: 290; width: parent.width - 56; height: 210; look: "well" }
        Scroller {
            objectName: "lvLadder"
            x: 40
            y: 345
            width: parent.width - 80
            height: 100
            horizontal: true
        }
    }

    Template {
        objectName: "markerTemplate"

        Item {
            width: 150
            height: 100

            Label { objectName: "txtCondition"; width: 150; height: 30; size: 20; bold: true; color: Theme.amount }
            Picture { objectName: "iconPointOpen"; x: 55; y: 30; width: 40; height: 40; name: "rebate/point_open" }
            Picture { objectName: "iconPointFinish"; x: 55; y: 30; width: 40; height: 40; name: "rebate/point_finish"; visible: false }
            Picture { x: 38; y: 73; width: 24; height: 24; name: "icon/star" }
            Label { objectName: "txtAward"; x: 64; y: 70; width: 86; height: 30; size: 20; bold: true; horizontalAlignment: Text.AlignLeft }
        }
    }
}
