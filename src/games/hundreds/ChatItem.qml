import QtQuick
import Quorvel

// What somebody without a seat has said. The code gives it its width.
Surface {
    height: 54
    transformOrigin: Item.BottomLeft
    look: "toast"

    HeadFrame { x: 2; y: 2; width: 50 }
    Label { objectName: "txtChat"; x: 68; height: 54; fitWidth: 760 }
}
