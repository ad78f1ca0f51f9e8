import QtQuick
import Quorvel

// The seven-day sign-in: six day cells and the big seventh, and the claim button.
DesignArea {
    Mask {}

    DialogFrame {
        width: 1060
        height: 470
        caption: "sign_title"
        closable: false

        CloseButton {
            objectName: "close"
            x: parent.width - 40
            y: -18
            z: 10
        }
        Label { x: 40; y: 52; width: 980; height: 40; size: 24; color: Theme.muted; caption: "sign_subtitle" }

        Repeater {
            model: 6

            Item {
                objectName: "PrizeNode" + (index + 1)
                x: 32 + index * 136
                y: 108
                width: 124
                height: 210

                Pressable {
                    objectName: "prizeBtn"
                    anchors.fill: parent

                    SignDay { anchors.fill: parent }
                }
            }
        }
        Pressable {
            objectName: "PrizeNode7"
            x: 856
            y: 108
            width: 172
            height: 210

            SignDay { anchors.fill: parent; big: true }
        }
        Button {
            objectName: "gotAllBtn"
            x: 410
            y: 356
            width: 240
            height: 76
        }
    }
}
