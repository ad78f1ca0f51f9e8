import QtQuick
import Quorvel

// A knob on a track: 0 at the left, or at the bottom when it is taller than wide.
Item {
    id: slider

    readonly property string role: "slider"
    readonly property bool upright: height > width
    // From each end of the box to the end of the knob's travel.
    readonly property real inset: knob.width / 2
    readonly property real travel: (upright ? height : width) - 2 * inset
    property bool touchable: true
    property real percent: 0

    width: 400
    height: 56

    ProgressBar {
        anchors.centerIn: parent
        width: slider.travel
        height: 18
        rotation: slider.upright ? -90 : 0
        percent: slider.percent
    }
    Surface {
        id: knob
        x: slider.upright ? (slider.width - width) / 2 : slider.travel * slider.percent / 100
        y: slider.upright ? slider.travel * (1 - slider.percent / 100) : (slider.height - height) / 2
        width: 46
        height: 46
        look: slider.enabled ? "title" : "disabled"
        radius: Theme.round
    }
}
