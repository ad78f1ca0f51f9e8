import QtQuick
import Quorvel

// A round gold frame. The player's picture goes into "imgHead", beneath the ring.
Panel {
    width: 80
    height: width

    Surface {
        anchors.fill: parent
        radius: Theme.round
    }
    Item {
        objectName: "imgHead"
        anchors.fill: parent
    }
    Surface {
        anchors.fill: parent
        look: "ring"
    }
}
