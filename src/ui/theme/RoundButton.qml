import QtQuick
import Quorvel

// A disc with a picture on it.
Pressable {
    id: button

    property string look: "plate"
    property string icon
    property real iconSize: width * 0.52

    width: 68
    height: width

    Surface {
        anchors.fill: parent
        look: button.lit ? button.look : "disabled"
        radius: Theme.round
        tint: button.pressTint
    }
    Picture {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        name: button.icon
        grey: button.lit ? 0 : 0.25
    }
}
