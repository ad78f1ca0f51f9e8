import QtQuick
import Quorvel

// The backdrop of every scene.
Picture {
    anchors.centerIn: parent
    width: Stage.width
    height: Stage.height
    name: "room/"
}
