import QtQuick
import Quorvel

DesignArea {
    Mask {}
    DialogFrame {
        caption: "invitation_title"

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            size: 88
            name: "icon/mail"
        }
        Label {
            objectName: "txtInvitation"
            x: 48
            y: 156
            width: parent.width - 96
            height: 110
            size: 28
            wrap: true
        }
        Button {
            objectName: "btnDecline"
            x: parent.width / 2 - width - 24
            y: parent.height - 114
            look: "blue"
            caption: "invitation_decline"
        }
        Button {
            objectName: "btnAccept"
            x: parent.width / 2 + 24
            y: parent.height - 114
            caption: "invitation_accept"
        }
    }
}
