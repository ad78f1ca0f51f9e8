import QtQuick
import Quorvel

// One of the lobby's four game cards: art, a stack of chips, and the game's name in "img3".
Pressable {
    id: entry

    property color topTint
    property color bottomTint
    property string caption
    default property alias art: stand.data

    width: 218
    height: 416

    Surface {
        anchors.fill: parent
        look: "plate"
        topColor: entry.topTint
        bottomColor: entry.bottomTint
        radius: 22
        rimColor: Theme.gold
        rimWidth: 3
        tint: entry.pressTint
    }
    Picture {
        x: -20
        y: 20
        width: parent.width + 40
        height: 300
        name: "effect/glow"
        tint: "white"
        opacity: 0.25
    }
    Item {
        id: stand
        anchors.fill: parent
    }
    Repeater {
        model: [[0, "1K", 44, 236], [1, "5K", 80, 254], [4, "10K", 118, 240]]

        Picture {
            required property var modelData

            x: modelData[2]
            y: modelData[3]
            width: 58
            height: 58
            name: "chip/" + modelData[0] + "/" + modelData[1]
        }
    }
    Picture {
        objectName: "img3"
        x: 10
        y: 334
        width: parent.width - 20
        height: 60
        name: entry.caption
    }
}
