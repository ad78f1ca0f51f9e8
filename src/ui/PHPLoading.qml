import QtQuick
import Quorvel

DesignArea {
    id: overlay

    property bool touchable: true
    // 0 to 255.
    property int dimming: 0

    objectName: "PHPLoading"

    // The dimming reaches the screen's edges, whatever its shape; touches are held only over the design area.
    FullScreen {
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: overlay.dimming / 255
        }
    }
}
