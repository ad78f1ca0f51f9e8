import QtQuick
import Quorvel

// The reward popup, and the treasure box of the monthly sign-in. The mask takes touches and does nothing with them.
DesignArea {
    Mask {}

    Picture {
        objectName: "Image_bg1"
        anchors.centerIn: parent
        width: 760
        height: 760
        name: "effect/rays"
        tint: Theme.amount
        opacity: 0.55
    }
    DialogFrame {
        objectName: "Image_bg"
        width: 620
        height: 400
        caption: "reward_popup_title"
        closable: false

        Surface {
            x: 28
            y: 46
            width: parent.width - 56
            height: 248
            look: "well"
        }
        // The template: each item is a copy of it, moved sideways.
        Picture {
            objectName: "Image_tool"
            x: 250
            y: 96
            width: 120
            height: 120
            name: "icon/gift"
        }
        Label { objectName: "AtlasLabel_num"; x: 380; y: 150; width: 90; height: 40; size: 30; bold: true; color: Theme.amount }
        Label { objectName: "Image_x"; x: 360; y: 150; width: 24; height: 40; size: 30; text: "x" }
        Button {
            objectName: "Button_close"
            x: 200
            y: 312
            width: 220
            caption: "reward_popup_ok"
        }
    }
}
