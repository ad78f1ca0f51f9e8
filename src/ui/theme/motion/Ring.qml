import QtQuick
import Quorvel

// A halo that breathes, with small pictures circling on it. Loops without a seam; `size` is its diameter.
Motion {
    id: ring

    property int count: 6
    property real pictureSize: size * 0.22
    property string halo: "effect/halo"

    Picture {
        anchors.centerIn: parent
        width: ring.size * 1.35
        height: width
        name: ring.halo
        tint: ring.color
        rotation: ring.halo === "effect/rays" ? ring.frame * 0.6 : 0
        opacity: 0.8 + 0.2 * Math.cos(4 * Math.PI * ring.frame / 100)
    }
    Repeater {
        model: ring.picture ? ring.count : 0

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + ring.frame / 100) / ring.count

            x: Math.sin(angle) * ring.size / 2 - width / 2
            y: -Math.cos(angle) * ring.size / 2 - height / 2
            width: ring.pictureSize
            height: width
            name: ring.picture
        }
    }
}
