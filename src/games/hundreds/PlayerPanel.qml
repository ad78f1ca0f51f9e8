import QtQuick
import Quorvel

// A head with the name and the chips beside it: the banker's, and the own player's.
Item {
    width: 300
    height: 104

    Surface {
        x: 52
        y: 14
        width: 254
        height: 80

        Label { objectName: "txtName"; x: 60; y: 5; width: 186; height: 36; size: 22; bold: true }
        Label { objectName: "txtGold"; x: 60; y: 38; width: 186; height: 38; size: 26; bold: true; color: Theme.amount }
    }
    HeadFrame {
        objectName: "head"
        width: 104

        Picture { objectName: "imgVip"; anchors.horizontalCenter: parent.horizontalCenter; y: -8; z: 20; visible: false }
    }
}
