import QtQuick
import Quorvel

// The whole screen, whatever its shape. A child of the design area, for what must cling to the screen's edges.
Item {
    property bool touchable: false

    anchors.centerIn: parent
    width: Stage.width
    height: Stage.height
}
