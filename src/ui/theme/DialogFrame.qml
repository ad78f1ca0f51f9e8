import QtQuick
import Quorvel

// A dialog's plate with its title tag and its close button "btnClose". It keeps touches from the mask.
Surface {
    id: frame

    property alias caption: heading.caption
    property alias title: heading.text
    property alias closable: close.visible
    property alias titlePicture: emblem.name
    property bool tagged: heading.text !== "" || emblem.name !== ""

    objectName: "bg"
    anchors.centerIn: parent
    width: 678
    height: 400
    look: "dialog"
    touchable: true

    Surface {
        objectName: "titleTag"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -26
        width: Math.max(300, heading.width + 72, emblem.width + 56)
        height: 62
        visible: frame.tagged
        look: "title"

        Picture {
            id: emblem
            anchors.centerIn: parent
        }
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
