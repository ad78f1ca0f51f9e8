import QtQuick
import Quorvel
import "../../table"

// The drop-down over the menu button.
DesignArea {
    Mask { color: "transparent" }
    Surface {
        objectName: "Image_1"
        x: 10
        y: 6
        width: 332
        height: 188
        look: "dialog"
        touchable: true

        MenuItem { objectName: "btnLeave"; x: 16; y: 14; picture: "table/menu/leave"; caption: "hundreds_leave" }
        MenuItem { objectName: "btnRule"; x: 16; y: 98; picture: "table/menu/rules"; caption: "hundreds_rules" }
    }
}
