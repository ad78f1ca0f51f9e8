import QtQuick
import Quorvel

Picture {
    objectName: "layer_batteryInfo"
    name: "common/layer_battery_bg.png"

    Picture {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -35
        name: "common/battery_bg.png"

        Picture { objectName: "battery"; x: 3; y: 3; z: -1; name: "common/battery_full.png"; transformOrigin: Item.BottomLeft }
        Sheet { x: parent.width + 1; y: 7; width: 3; height: 8; radius: 1; color: "#ffdda7" }
    }
    Label {
        objectName: "clock"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 30
        anchors.verticalCenterOffset: 3
        text: "00:00"
        size: 25
        color: "#ffdda7"
    }
}
