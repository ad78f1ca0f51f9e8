import QtQuick
import Quorvel

DesignArea {
    id: dialog

    property bool hasButtons: false

    Mask {}

    DialogFrame {
        objectName: "frame"
        anchors.verticalCenterOffset: 10
        width: 920
        height: 596

        Surface {
            anchors.fill: parent
            anchors.margins: 28
            anchors.topMargin: 50
            anchors.bottomMargin: dialog.hasButtons ? 112 : 28
            look: "well"

            Scroller {
                objectName: "lvContent"
                anchors.fill: parent
                anchors.margins: 14
                anchors.leftMargin: 24
                visible: false
            }
        }
        MessageButtons {}
    }
}
