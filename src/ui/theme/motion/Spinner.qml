import QtQuick
import Quorvel

// Loading: chips circle and swell in turn.
Motion {
    id: spinner

    size: 96

    Surface {
        anchors.centerIn: parent
        width: spinner.size * 1.6
        height: width
        look: "toast"
        radius: Theme.round
    }
    Repeater {
        model: 6

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index / 6 + spinner.frame / 100)

            x: Math.sin(angle) * spinner.size * 0.48 - width / 2
            y: -Math.cos(angle) * spinner.size * 0.48 - height / 2
            width: spinner.size * 0.4
            height: width
            scale: 0.8 + 0.2 * Math.cos(angle)
            name: "chip/" + index + "/"
        }
    }
}
