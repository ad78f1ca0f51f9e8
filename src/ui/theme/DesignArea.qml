import QtQuick
import Quorvel

// The root of a scene's or a dialog's layout: 1280 x 720 in the middle of the screen.
Item {
    width: 1280
    height: 720
    anchors.centerIn: parent
    transformOrigin: Item.BottomLeft
}
