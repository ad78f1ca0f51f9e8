import QtQuick
import QtQuick.Timeline
import Quorvel

// A celebration: rays turn behind a picture or a word that pops, and sparks fly out. With `stays` it does not fade.
Motion {
    id: burst

    property string spark: "icon/sparkle"
    property int sparks: 8
    property bool stays: false
    property real reach: 0
    property real fade: 1

    keyframes: [
        KeyframeGroup {
            target: heart
            property: "scale"
            Keyframe { frame: 0; value: 0.1 }
            Keyframe { frame: 28; value: 1; easing.type: Easing.OutBack; easing.overshoot: 3 }
        },
        KeyframeGroup {
            target: burst
            property: "reach"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 75; value: 1; easing.type: Easing.OutCubic }
        },
        KeyframeGroup {
            target: burst
            property: "fade"
            Keyframe { frame: 0; value: 1 }
            Keyframe { frame: 80; value: 1 }
            Keyframe { frame: 100; value: 0 }
        }
    ]

    Item {
        opacity: burst.stays ? 1 : burst.fade

        Picture {
            anchors.centerIn: parent
            width: burst.size * 1.9
            height: width
            name: "effect/rays"
            tint: burst.color
            rotation: burst.frame * 0.6
            scale: Math.min(1, 0.3 + 2 * burst.reach)
        }
        Item {
            id: heart

            Picture {
                anchors.centerIn: parent
                width: burst.size * 0.8
                height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                name: burst.picture
            }
            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: burst.picture ? burst.size * 0.48 : 0
                text: burst.text
                size: Math.max(Theme.smallestText, burst.size * (burst.picture ? 0.24 : 0.36))
                bold: true
                serif: true
                color: burst.color
                outline: Theme.goldInk
            }
        }
    }
    Repeater {
        model: burst.sparks

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.3) / burst.sparks
            readonly property real distance: burst.size * burst.reach * (index % 2 ? 0.72 : 0.98)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: burst.size * 0.22
            height: width
            name: burst.spark
            opacity: burst.fade * Math.min(1, 4 * burst.reach)
        }
    }
}
