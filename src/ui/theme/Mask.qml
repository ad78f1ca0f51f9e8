import QtQuick
import Quorvel

// Dims the whole screen and keeps every touch from what lies beneath.
Sheet {
    objectName: "pnlMask"
    anchors.centerIn: parent
    width: Stage.width + 2
    height: Stage.height + 2
    color: Theme.shade
    touchable: true
}
