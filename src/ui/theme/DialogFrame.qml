import QtQuick
import Quorvel

// A dialog's plate with its title tag and its close button "btnClose". It keeps touches from the mask.
Surface {
    id: frame

    property alias caption: heading.caption
    property alias title: heading.text
    property alias closable: close.visible
    // Shows the tag even without a title, for one that the code puts there.
    property bool tagged: heading.text !== ""

    objectName: "bg"
    anchors.centerIn: parent
    width: 678
    height: 400
    look: "dialog"
    touchable: true

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -26
        width: Math.max(300, heading.width + 72)
        height: 62
        visible: frame.tagged
        look: "title"

        Label {
            id: heading
            anchors.centerIn: parent
            fitWidth: frame.width - 200
            size: 30
            bold: true
            color: Theme.goldInk
        }
    }
    CloseButton {
        id: close
        x: parent.width - 40
        y: -18
        z: 10
    }
}
