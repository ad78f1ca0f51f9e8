import QtQuick
import Quorvel

// The drop-down under the menu button.
DesignArea {
    Mask { color: "transparent" }
    Surface {
        objectName: "bg"
        x: 16
        y: 12
        width: 280
        height: 176
        look: "dialog"
        touchable: true

        Button { objectName: "btnLeave"; x: 18; y: 18; width: 244; height: 64; look: "red"; caption: "hundreds_leave" }
        Button { objectName: "btnRule"; x: 18; y: 94; width: 244; height: 64; look: "blue"; caption: "hundreds_rules" }
    }
}
