import QtQuick
import Quorvel

// A short notice of the invitations with one button.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 680
        height: 400
        caption: "title_notice"
        Icon { x: 290; y: 70; width: 100; height: 100; name: "icon/friends" }
        // The notice stands here, centred.
        Item { objectName: "nodeText"; x: 340; y: 220; width: 0; height: 0 }
        Button {
            objectName: "btnOk"
            x: 220
            y: 296
            width: 240
            height: 76
            caption: "txt_confirm"

            Picture { objectName: "imgTxt"; anchors.fill: parent; visible: false }
        }
    }
}
