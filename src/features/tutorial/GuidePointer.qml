import QtQuick
import Quorvel

// The tutorial's pointing hand: its fingertip lies on the animation's origin and taps there, over a breathing glow.
// Unturned it points down, from above.
Motion {
    id: pointer

    readonly property real wave: Math.sin(2 * Math.PI * frame / 100)

    size: 84

    Picture {
        anchors.centerIn: parent
        width: pointer.size * (0.8 + 0.12 * pointer.wave)
        height: width
        name: "effect/halo"
        tint: pointer.color
        opacity: 0.45 + 0.25 * pointer.wave
    }
    Icon {
        x: -size * 0.42
        y: -size * 1.02 - Math.abs(pointer.wave) * pointer.size * 0.16
        size: pointer.size
        name: "icon/point"
    }
}
