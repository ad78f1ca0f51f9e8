import QtQuick
import Quorvel

// The buttons over a share card's preview; the card shows them once the capture has been made.
Item {
    anchors.fill: parent

    CloseButton { objectName: "btnClose"; x: 1150; y: 4; z: 10 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 634
        spacing: 28

        Button { objectName: "btnSave"; width: 220; height: 72; look: "gold"; caption: "share_save" }
        Button { objectName: "btnFacebook"; width: 220; height: 72; look: "blue"; text: "Facebook" }
        Button { objectName: "btnLine"; width: 220; height: 72; look: "green"; text: "LINE" }
    }
}
