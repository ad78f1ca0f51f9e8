import QtQuick
import Quorvel

// The task list: a row for each task, and the button that claims them all.
DesignArea {
    Mask { objectName: "Panel_1" }

    DialogFrame {
        objectName: "bg1"
        width: 1000
        height: 600
        caption: "task_title"
        closable: false

        CloseButton {
            objectName: "close"
            x: parent.width - 40
            y: -18
            z: 10
        }
        Surface { x: 28; y: 50; width: parent.width - 56; height: 430; look: "well" }
        Scroller {
            objectName: "ListView_task"
            x: 36
            y: 58
            width: parent.width - 72
            height: 414
            spacing: 10
        }
        Button {
            objectName: "getAllBtn"
            x: 380
            y: 500
            width: 240
            height: 76
            caption: "task_get_all"
        }
    }

    Template {
        objectName: "Panel_item"

        Item {
            width: 920
            height: 150

            Surface { anchors.fill: parent; look: "row" }
            Picture { objectName: "Image_icon"; x: 24; y: 20; width: 110; height: 110; name: "task/any" }
            // What the task pays once done.
            Item {
                objectName: "reward"
                x: 140
                y: 50
                width: 130
                height: 50

                Picture { x: 0; y: 7; width: 36; height: 36; name: "common/icon_coin_3" }
                Label {
                    objectName: "txtReward"
                    x: 40
                    width: parent.width - 40
                    height: parent.height
                    size: 26
                    bold: true
                    color: Theme.amount
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Label {
                objectName: "Text_des"
                x: 278
                y: 36
                width: 370
                height: 40
                size: 26
                horizontalAlignment: Text.AlignLeft
            }
            Item {
                objectName: "Image_loading_bg"
                x: 278
                y: 104
                width: 360
                height: 36

                ProgressBar { objectName: "LoadingBar_num"; y: 6; width: parent.width; height: 24 }
                Label { objectName: "Text_preant"; width: parent.width; height: 36; size: 20; bold: true; outline: "#4a2a06" }
            }
            Button {
                objectName: "Button_lingqu"
                x: 680
                y: 38
                width: 200
                height: 74

                Label { objectName: "txt"; x: 8; width: parent.width - 16; height: parent.height; size: 26; bold: true; color: "white"; outline: "#4a2a06"; horizontalAlignment: Text.AlignHCenter }
            }
            Surface { objectName: "imgGray"; anchors.fill: parent; look: "well"; z: 5; visible: false }
        }
    }
}
