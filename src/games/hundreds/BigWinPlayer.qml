import QtQuick
import Quorvel

// The hand's big winner.
Surface {
    width: 400
    height: 320
    look: "dialog"

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        width: 320
        height: 64
        look: "title"

        Label { anchors.fill: parent; caption: "hundreds_big_winner"; size: 34; bold: true; serif: true; color: Theme.goldInk }
    }
    HeadFrame { x: 130; y: 52; width: 140 }
    Label { objectName: "txtName"; x: 20; y: 198; width: 360; height: 44; size: 28; bold: true }
    Label { objectName: "txtWin"; x: 20; y: 240; width: 360; height: 64; size: 48; bold: true; color: Theme.amount }
}
