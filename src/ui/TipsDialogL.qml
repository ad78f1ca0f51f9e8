import QtQuick
import Quorvel

DesignArea {
    id: dialog

    property bool hasButtons: false
    // What a short text leaves of the list: the frame gives it up at its foot, and its top stays.
    property real spare: 0

    Mask {}

    DialogFrame {
        objectName: "frame"
        anchors.verticalCenterOffset: 10 - dialog.spare / 2
        width: 920
        height: 596 - dialog.spare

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
