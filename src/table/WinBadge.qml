import QtQuick
import QtQuick.Timeline
import Quorvel

// A crown drops on the winner's head and a tag pops up across it: across its top edge (`lower` brings both down into the
// head, clear of what the seat above lays there), or across its lower half where a win amount rises from just above the
// middle. `size` is the head's.
Motion {
    id: badge
    property real drop: 0
    property bool tagBelowMiddle: false
    property real lower: 0

    keyframes: [
        KeyframeGroup {
            target: badge
            property: "drop"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 55; value: 1; easing.type: Easing.OutBounce }
        },
        KeyframeGroup {
            target: tag
            property: "scale"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 35; value: 1; easing.type: Easing.OutBack; easing.overshoot: 3 }
        }
    ]

    Picture {
        x: -badge.size * 0.56
        y: badge.size * (badge.lower - 1.2 + 0.48 * badge.drop)
        name: "table/crown"
        width: badge.size * 0.46
        height: width
        rotation: -28
        opacity: Math.min(1, badge.frame / 10)
    }
    Surface {
        id: tag
        x: -width / 2
        y: badge.size * (badge.lower + (badge.tagBelowMiddle ? 0.06 : -0.62))
        width: badge.size * 0.72
        height: badge.size * 0.27
        look: "title"

        Label {
            anchors.fill: parent
            text: badge.text
            size: badge.size * 0.17
            bold: true
            color: Theme.goldInk
        }
    }
}
