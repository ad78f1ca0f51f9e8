import QtQuick
import Quorvel

DesignArea {
    Panel {
        objectName: "Panel_bg"
        anchors.fill: parent

        Mask {}
        DialogFrame {
            objectName: "bgWindows"
            width: 640
            height: 410
            caption: "reconnect_failed_title"
            closable: false

            CloseButton {
                objectName: "Button_close"
                x: parent.width - 40
                y: -18
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                size: 92
                name: "icon/signal"
            }
            Label {
                x: 48
                y: 166
                width: parent.width - 96
                height: 110
                caption: "reconnect_failed"
                size: 28
                wrap: true
            }
            Button {
                objectName: "Button_sure"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 114
                width: 280
                caption: "reconnect_sign_in"
            }
        }
        Surface {
            objectName: "bgTips"
            anchors.centerIn: parent
            width: description.width + 190
            height: 112
            look: "toast"
            radius: Theme.round

            Icon {
                x: 38
                anchors.verticalCenter: parent.verticalCenter
                size: 56
                name: "icon/signal"
            }
            Label {
                id: description
                objectName: "Label_des"
                x: 112
                anchors.verticalCenter: parent.verticalCenter
                caption: "reconnecting"
                size: 30
            }
            Label {
                objectName: "Label_shu"
                anchors.left: description.right
                anchors.leftMargin: 2
                anchors.baseline: description.baseline
                size: 30
            }
        }
    }
}
