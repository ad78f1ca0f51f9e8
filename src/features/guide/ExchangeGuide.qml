import QtQuick
import Quorvel

DesignArea {
    Sheet {
        objectName: "pnlMask"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: "#af000000"
        touchable: true
    }
    Item { objectName: "tagSpot"; x: 640; y: 470 }
}
