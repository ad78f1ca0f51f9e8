import QtQuick
import Quorvel

// What lies behind a full-screen web page, and the way out that works whatever the page does.
DesignArea {
    Mask {}
    FullScreen {
        objectName: "pnlScreen"

        CloseButton {
            z: 1
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 14
        }
    }
}
