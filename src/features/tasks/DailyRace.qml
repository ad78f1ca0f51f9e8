import QtQuick
import Quorvel

// The daily quiz: one question at a time with two or three answers to choose from, and the button that answers.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "Image_bg"
        width: 680
        height: 480
        caption: "daily_race_title"
        closable: false

        Label {
            objectName: "Text_question"
            x: 40
            y: 48
            width: 600
            height: 100
            size: 26
            bold: true
            wrap: true
        }
        Item {
            objectName: "Panel_2"
            x: 60
            y: 170
            width: 560
            height: 200

            Repeater {
                model: 2

                Item {
                    y: 20 + index * 90
                    width: 560
                    height: 72

                    Surface { anchors.fill: parent; look: "row" }
                    CheckBox { objectName: "CheckBox_" + (index + 1); x: 8; y: 8; width: 544; height: 56 }
                    Label { objectName: "Text_" + (index + 1); x: 72; y: 8; width: 470; height: 56; size: 24; horizontalAlignment: Text.AlignLeft }
                    Picture { objectName: "Image_" + (index + 1); x: 72; y: 4; width: 64; height: 64 }
                }
            }
        }
        Item {
            objectName: "Panel_3"
            x: 60
            y: 160
            width: 560
            height: 220

            Repeater {
                model: 3

                Item {
                    y: index * 76
                    width: 560
                    height: 68

                    Surface { anchors.fill: parent; look: "row" }
                    CheckBox { objectName: "CheckBox_" + (index + 1); x: 8; y: 6; width: 544; height: 56 }
                    Label { objectName: "Text_" + (index + 1); x: 72; y: 6; width: 470; height: 56; size: 24; horizontalAlignment: Text.AlignLeft }
                    Picture { objectName: "Image_" + (index + 1); x: 72; y: 2; width: 64; height: 64 }
                }
            }
        }
        Button {
            objectName: "Button_sure"
            x: 230
            y: 392
            width: 220
            height: 70
            caption: "daily_race_sure"
        }
    }
}
