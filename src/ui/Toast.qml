import QtQuick
import Quorvel

Picture {
    property alias text: notice.text

    objectName: "Toast"
    name: "common/datingguangbo.png"
    width: Math.max(360, notice.width + 80)
    height: Math.max(78, notice.implicitHeight + 28)

    Label {
        id: notice
        anchors.centerIn: parent
        fitWidth: 1000
        wrap: true
        size: 28
        color: "white"
    }
}
