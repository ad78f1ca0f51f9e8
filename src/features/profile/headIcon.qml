import QtQuick
import Quorvel

DesignArea {
    Sheet {
        objectName: "panel_mask"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: "#f0050210"
        touchable: true
    }
}
