import QtQuick
import Quorvel

DesignArea {
    Mask {}

    DialogFrame {
        objectName: "Panel_bg"
        width: 720
        height: 440
        caption: "title_update"
        closable: false

        Surface {
            x: 28
            y: 52
            width: parent.width - 56
            height: 268
            look: "well"

            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; size: 120; name: "icon/rocket" }
            Label {
                objectName: "Text_des"
                anchors.fill: parent
                anchors.margins: 16
                anchors.leftMargin: 164
                caption: "update_ready"
                size: 26
                wrap: true
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 342
            spacing: 32

            Button { objectName: "Button_zhanbu"; width: 260; look: "blue"; caption: "update_later" }
            Button { objectName: "Button_sure"; width: 260; caption: "update_now" }
        }
    }
}
