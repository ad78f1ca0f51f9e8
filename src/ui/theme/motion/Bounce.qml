import QtQuick
import Quorvel

// One picture with a life of its own. `style` is hop, shake, sway, pulse or spin; all loop without a seam.
Motion {
    id: bounce

    property string style: "hop"
    readonly property real wave: Math.sin(2 * Math.PI * frame / 100)

    size: 100

    Picture {
        x: (bounce.style === "shake" ? Math.sin(8 * Math.PI * bounce.frame / 100) * bounce.size * 0.05 : 0) - width / 2
        y: (bounce.style === "hop" ? -Math.abs(bounce.wave) * bounce.size * 0.14 : 0) - height / 2
        width: bounce.size
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        name: bounce.picture
        rotation: bounce.style === "sway" ? bounce.wave * 14 : bounce.style === "spin" ? bounce.frame * 3.6 : 0
        scale: bounce.style === "pulse" ? 0.92 + 0.08 * bounce.wave : 1
    }
}
