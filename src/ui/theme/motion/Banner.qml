import QtQuick
import QtQuick.Timeline
import Quorvel

// An announcement: a ribbon opens, its words sweep in, hold, and sweep out. `size` is the ribbon's height.
Motion {
    id: banner

    property real length: 760
    property color ribbon: "#8a2be2"
    property bool stays: false
    property real opening: 0
    property real sweep: -1

    size: 110
    keyframes: [
        KeyframeGroup {
            target: banner
            property: "opening"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 12; value: 1; easing.type: Easing.OutCubic }
            Keyframe { frame: 88; value: 1 }
            Keyframe { frame: 100; value: 0; easing.type: Easing.InCubic }
        },
        KeyframeGroup {
            target: banner
            property: "sweep"
            Keyframe { frame: 0; value: -1 }
            Keyframe { frame: 22; value: 0; easing.type: Easing.OutBack }
            Keyframe { frame: 82; value: 0 }
            Keyframe { frame: 100; value: 1; easing.type: Easing.InCubic }
        }
    ]

    Picture {
        anchors.centerIn: parent
        width: banner.length
        height: banner.size
        name: "ribbon/" + banner.ribbon
        opacity: banner.stays && banner.frame > 50 ? 1 : banner.opening
    }
    Row {
        readonly property real offset: banner.stays && banner.frame > 50 ? 0 : banner.sweep

        x: offset * banner.length * 0.4 - width / 2
        y: -banner.size / 2
        height: banner.size
        spacing: banner.size * 0.12
        opacity: 1 - Math.abs(offset)

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: banner.picture ? banner.size * 0.66 : 0
            height: width
            name: banner.picture
        }
        Label {
            height: banner.size
            fitWidth: banner.length * 0.74
            text: banner.text
            size: banner.size * 0.46
            bold: true
            serif: true
            color: banner.color
            outline: Theme.goldInk
        }
    }
}
