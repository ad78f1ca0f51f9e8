import QtQuick
import Quorvel

// The activities: their titles down the left, the chosen one's banner or panel on the right.
DesignArea {
    Mask { objectName: "Panel_bg" }

    DialogFrame {
        width: 1160
        height: 640
        caption: "active_title"
        closable: false

        CloseButton {
            objectName: "Button_close"
            x: parent.width - 40
            y: -18
            z: 10
        }
        Surface { x: 24; y: 50; width: 300; height: 566; look: "well" }
        Scroller {
            objectName: "lvActive"
            x: 30
            y: 58
            width: 288
            height: 550
            spacing: 10
        }
        Item {
            x: 340
            y: 50
            width: 796
            height: 566

            Pressable {
                objectName: "Image_taskitem"
                anchors.fill: parent

                Surface { anchors.fill: parent; look: "plate" }
                Picture { x: 40; y: 50; width: 716; height: 320; name: "active/banner" }
                Label { x: 40; y: 390; width: 716; height: 50; size: 28; bold: true; color: Theme.amount; caption: "active_banner_tip" }
            }
            Button {
                objectName: "Button_lingqu"
                x: 278
                y: 462
                width: 240
                height: 76
                caption: "active_join"
                visible: false
            }
            // The top-up activity's panel, over the banner.
            Item {
                objectName: "Panel_content"
                anchors.fill: parent
                z: 5
            }
        }
    }

    Template {
        objectName: "itemTemplate"

        Pressable {
            width: 288
            height: 84

            Surface { anchors.fill: parent; look: "row" }
            Surface { objectName: "Image_bg"; anchors.fill: parent; look: "purple"; visible: false }
            Label {
                objectName: "Text_des"
                x: 16
                width: 214
                height: parent.height
                size: 24
                bold: true
                wrap: true
                horizontalAlignment: Text.AlignLeft
            }
            Picture { objectName: "Image_title"; x: 234; y: 16; width: 48; height: 48; name: "active/badge"; visible: false }
        }
    }
}
