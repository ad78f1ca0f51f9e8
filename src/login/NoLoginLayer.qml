import QtQuick
import Quorvel

DesignArea {
    component Entry: Surface {
        property alias caption: name.caption
        property alias valueName: value.objectName

        width: parent.width
        height: 68
        look: "row"

        Label {
            id: name
            x: 22
            width: 190
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            color: Theme.muted
        }
        Label {
            id: value
            x: 220
            width: parent.width - 242
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: 26
            wrap: true
            text: "-"
        }
    }

    Mask {
        objectName: "Panel_mask"
    }
    DialogFrame {
        objectName: "Image_bg"
        width: 720
        height: 500
        caption: "ban_title"
        closable: false

        CloseButton {
            objectName: "Button_close"
            x: parent.width - 40
            y: -18
        }
        Column {
            x: 44
            y: 66
            width: parent.width - 88
            spacing: 10

            Entry { caption: "ban_id"; valueName: "Text_id" }
            Entry { caption: "ban_time"; valueName: "Text_time" }
            Entry { caption: "ban_reason"; valueName: "Text_reason" }
        }
        Label {
            x: 44
            y: 304
            width: parent.width - 88
            height: 66
            caption: "ban_hint"
            size: 22
            color: Theme.muted
            wrap: true
        }
        Button {
            objectName: "Button_feedback"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 114
            width: 280
            caption: "ban_feedback"
        }
    }
}
