import QtQuick
import Quorvel

// One of a row of tabs. Its plate "bg" shows while it is the chosen one.
Pressable {
    property bool chosen: false
    property alias caption: title.caption
    property alias text: title.text
    property alias size: title.size

    width: 200
    height: 60

    Surface {
        anchors.fill: parent
        look: "well"
        radius: 14
    }
    Surface {
        objectName: "bg"
        anchors.fill: parent
        visible: parent.chosen
        look: "purple"
        radius: 14
    }
    Label {
        id: title
        objectName: "title"
        anchors.fill: parent
        anchors.margins: 8
        bold: true
        color: parent.chosen ? "white" : Theme.muted
    }
}
