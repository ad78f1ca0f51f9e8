import QtQuick
import Quorvel

DesignArea {
    id: overlay

    property bool touchable: true
    // 0 to 255.
    property int dimming: 0

    objectName: "PHPLoading"

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: overlay.dimming / 255
    }
}
