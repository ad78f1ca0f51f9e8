import QtQuick
import Quorvel

// One line of the chat record: the own on the right, the others' on the left.
Item {
    id: row
    property bool own: false
    property size bubbleSize

    objectName: "chatRow"
    width: 456

    HeadFrame { x: row.own ? row.width - width : 0; y: 4; width: 86 }
    Row {
        x: row.own ? row.width - width - 98 : 98
        spacing: 8
        layoutDirection: row.own ? Qt.RightToLeft : Qt.LeftToRight

        Label { objectName: "Label_name"; height: 32; size: 20; color: Theme.muted }
        Picture { objectName: "Image_vip" }
    }
    Surface {
        objectName: "Image_bubble"
        x: row.own ? row.width - width - 98 : 98
        y: 34
        width: row.bubbleSize.width
        height: row.bubbleSize.height
        look: "row"
        topColor: row.own ? "#1c8a56" : "#5a3a96"
        bottomColor: row.own ? "#1c8a56" : "#5a3a96"

        Sheet {
            x: (row.own ? parent.width : 0) - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            rotation: 45
            antialiasing: true
            color: parent.topColor
        }
        Label { objectName: "Label_text"; anchors.centerIn: parent; size: 20; horizontalAlignment: Text.AlignLeft }
    }
}
