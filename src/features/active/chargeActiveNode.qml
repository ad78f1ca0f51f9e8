import QtQuick
import Quorvel

// The top-up activity's panel: the period, the rules button and one row per tier.
Item {
    width: 796
    height: 566

    Surface { anchors.fill: parent; look: "plate" }
    Label { objectName: "Text_time"; x: 24; y: 14; width: 520; height: 40; size: 26; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "Text_tips"; x: 24; y: 54; width: 560; height: 34; size: 20; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
    Button {
        objectName: "Button_explain"
        x: 600
        y: 18
        width: 172
        height: 64
        look: "blue"
        caption: "active_rules"
    }
    Scroller {
        objectName: "ListView_charge"
        x: 16
        y: 100
        width: 764
        height: 452
        spacing: 8
    }

    Template {
        objectName: "Panel_item"

        Item {
            width: 764
            height: 128

            Surface { anchors.fill: parent; look: "row" }
            Item { objectName: "Node_des"; x: 20; y: 34; width: 300; height: 40 }
            Label { objectName: "Text_progress"; x: 20; y: 78; width: 260; height: 32; size: 22; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Picture { objectName: "Image_award1"; x: 300; y: 14; width: 76; height: 76; name: "table/money_bag" }
            Label { objectName: "Text_num1"; x: 286; y: 90; width: 104; height: 30; size: 20; bold: true; color: Theme.amount }
            Picture { objectName: "Image_award2"; x: 412; y: 14; width: 76; height: 76; name: "icon/star" }
            Label { objectName: "Text_num2"; x: 398; y: 90; width: 104; height: 30; size: 20; bold: true; color: Theme.amount }
            Button {
                objectName: "Button_go"
                x: 548
                y: 28
                width: 196
                height: 72
                look: "blue"
                caption: "txt_go_to"
            }
            Picture { objectName: "Image_done"; x: 596; y: 18; width: 100; height: 92; name: "common/icon_received_1"; visible: false }
        }
    }
}
