import QtQuick
import Quorvel

DesignArea {
    FullScreen {
        Sheet { objectName: "pnlMask"; anchors.fill: parent; color: "#000000"; opacity: 175 / 255; touchable: true }
    }
    Item { objectName: "tagSpot"; x: 640; y: 330 }
    Surface {
        objectName: "tagPlate"
        x: 290
        y: 450
        width: 700
        height: 120
        look: "dialog"
        visible: false
    }
}
