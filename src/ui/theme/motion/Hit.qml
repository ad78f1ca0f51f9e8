import QtQuick
import QtQuick.Timeline
import Quorvel

// An impact: the picture slams down, becomes `after` if one is given, shudders, and `bits` scatter and fall.
Motion {
    id: hit

    property string after
    property string bits: "icon/sparkle"
    property int count: 7
    readonly property real since: Math.max(0, frame - 18) / 82

    size: 110
    keyframes: [
        KeyframeGroup {
            target: body
            property: "scale"
            Keyframe { frame: 0; value: 0.9 }
            Keyframe { frame: 10; value: 1; easing.type: Easing.OutQuad }
            Keyframe { frame: 18; value: 0.6; easing.type: Easing.InQuad }
            Keyframe { frame: 34; value: 0.85; easing.type: Easing.OutBack }
        },
        KeyframeGroup {
            target: body
            property: "opacity"
            Keyframe { frame: 0; value: 1 }
            Keyframe { frame: 80; value: 1 }
            Keyframe { frame: 100; value: 0 }
        }
    ]

    Picture {
        anchors.centerIn: parent
        width: hit.size * 2
        height: width
        name: "effect/glow"
        tint: hit.color
        opacity: hit.since > 0 ? Math.max(0, 1 - 2.5 * hit.since) : 0
    }
    Picture {
        id: body
        anchors.centerIn: parent
        width: hit.size * 1.3
        height: width
        name: hit.since > 0 && hit.after ? hit.after : hit.picture
        rotation: 12 * Math.sin(hit.since * 28) * (1 - hit.since) * (1 - hit.since)
    }
    Repeater {
        model: hit.count

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.2) / hit.count
            readonly property real distance: hit.size * Math.sqrt(hit.since) * (index % 2 ? 0.7 : 1)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance + hit.size * 0.5 * hit.since * hit.since - height / 2
            width: hit.size * 0.28
            height: width
            name: hit.bits
            opacity: hit.since > 0 ? Math.min(1, 2.5 * (1 - hit.since)) : 0
        }
    }
}
