import QtQuick
import Quorvel

// An icon over a short caption, as in the lobby's bars.
Pressable {
    id: button

    property alias icon: art.name
    property alias iconSize: art.size
    property alias caption: title.caption
    property alias text: title.text
    property alias size: title.size

    width: 104
    height: 88

    Icon {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        size: 48
        tint: button.pressTint
        grey: button.lit ? 0 : 0.25
    }
    Label {
        id: title
        anchors.bottom: parent.bottom
        width: parent.width
        height: 32
        size: 20
        bold: true
    }
}
