import QtQuick
import Quorvel
import "../ui/theme/motion"

// A thrown prop. Each movement names its `phase`: appear, fly, hit or vanish.
Motion {
    id: prop
    property string phase
    property string after
    property string bits: "icon/sparkle"
    property string style: "sway"
    // The thief runs home the way he came.
    property bool turned: false
    size: 90

    Bounce {
        visible: prop.phase !== "hit"
        frame: prop.frame
        picture: prop.picture
        style: prop.style
        size: prop.size
        opacity: prop.phase === "vanish" ? 1 - prop.frame / 100 : 1
        scale: prop.phase === "appear" ? Math.min(1, 0.2 + prop.frame / 50) : 1
        transform: Scale { xScale: prop.turned ? -1 : 1 }
    }
    Hit {
        visible: prop.phase === "hit"
        frame: prop.phase === "hit" ? prop.frame : 0
        picture: prop.picture
        after: prop.after
        bits: prop.bits
        color: prop.color
        size: prop.size * 1.15
    }
}
