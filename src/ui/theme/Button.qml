import QtQuick
import Quorvel

// A captioned button in one of the theme's looks: gold, green, blue, red, purple.
Pressable {
    id: button

    property string look: "gold"
    property string face
    property alias caption: title.caption
    property alias text: title.text
    property alias size: title.size
    property alias detail: second.text
    property alias radius: plate.radius
    readonly property alias ink: plate.ink

    width: 220
    height: 76

    Surface {
        id: plate
        anchors.fill: parent
        visible: !button.face
        look: button.lit ? button.look : "disabled"
        tint: button.pressTint
    }
    Picture {
        anchors.fill: parent
        name: button.face
        grey: button.lit ? 0 : 0.25
        tint: button.pressTint
    }
    Label {
        id: title
        x: 12
        y: second.text ? -12 : -1
        width: parent.width - 24
        height: parent.height
        size: 28
        bold: true
        color: plate.ink
    }
    Label {
        id: second
        x: 12
        y: 17
        width: parent.width - 24
        height: parent.height
        size: 20
        bold: true
        color: button.lit && button.look !== "gold" ? "#fff0a8" : plate.ink
    }
}
