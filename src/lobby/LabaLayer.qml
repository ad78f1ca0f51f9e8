import QtQuick
import Quorvel

DesignArea {
    Mask {}
    DialogFrame {
        width: 760
        height: 320
        caption: "laba_title"

        Icon { x: 36; y: 70; size: 56; name: "icon/horn" }
        EditBox { objectName: "txtInput"; x: 110; y: 70; width: 610; height: 64; limit: 200 }
        Label { objectName: "txtRemain"; x: 110; y: 150; width: 610; height: 36; size: 22; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        Picture { objectName: "imgTips"; x: 36; y: 140; width: 56; height: 56; name: "icon/bulb" }
        Button { objectName: "btnSend"; x: 270; y: 212; width: 220; height: 76; look: "green"; caption: "laba_send"; size: 30 }
    }
}
