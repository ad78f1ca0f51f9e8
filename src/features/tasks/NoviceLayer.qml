import QtQuick
import Quorvel

// The newcomer tasks: a row for each, with its reward and progress, and a button that claims it or leads to it.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "Image_bg"
        width: 1000
        height: 620
        caption: "novice_title"
        closable: false

        CloseButton {
            objectName: "Button_close"
            x: parent.width - 40
            y: -18
            z: 10
        }
        Surface { x: 28; y: 70; width: parent.width - 56; height: 522; look: "well" }
        Scroller {
            objectName: "ListView_task"
            x: 36
            y: 78
            width: parent.width - 72
            height: 506
            spacing: 10
        }
    }

    Template {
        objectName: "Panel_item"

        Item {
            width: 920
            height: 130

            Surface { anchors.fill: parent; look: "row" }
            Label {
                objectName: "Text_process"
                x: 450
                y: 46
                width: 110
                height: 38
                size: 24
                bold: true
                color: Theme.amount
            }
            Picture { objectName: "Image_prop"; x: 570; y: 25; width: 80; height: 80; name: "icon/gift" }
            Label {
                objectName: "Text_account"
                x: 656
                y: 20
                width: 116
                height: 90
                size: 20
                bold: true
                wrap: true
                color: Theme.amount
            }
            Button {
                objectName: "Button_go"
                x: 778
                y: 32
                width: 130
                height: 66
                look: "blue"
                caption: "txt_go_to"
            }
            Picture { objectName: "Image_done"; x: 798; y: 20; width: 90; height: 90; name: "common/icon_received_2.png" }
            Surface { objectName: "Image_mask"; anchors.fill: parent; look: "well"; opacity: 0.6; z: 5 }
        }
    }
}
