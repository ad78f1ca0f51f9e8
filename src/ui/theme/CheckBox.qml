import QtQuick
import Quorvel

// A box to tick, with an optional caption beside it; the whole width takes the tap.
Item {
    readonly property string role: "checkBox"
    property bool touchable: true
    property bool checked: false
    property alias caption: title.caption
    property alias text: title.text
    property alias size: title.size

    width: 56
    height: 56

    Surface {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        look: parent.checked ? "green" : "field"
        radius: 10

        Picture {
            anchors.fill: parent
            anchors.margins: 7
            visible: parent.parent.checked
            name: "icon/tick"
        }
    }
    Label {
        id: title
        anchors.fill: parent
        anchors.leftMargin: 56
        horizontalAlignment: Text.AlignLeft
    }
}
