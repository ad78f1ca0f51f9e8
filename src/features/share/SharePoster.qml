import QtQuick
import Quorvel

// The picture that a share card captures, and so the whole of what the player posts: one gold-rimmed plate over the
// whole screen, with the card's title, the player's head, VIP title and nick, and the game's name at the foot. The
// card's own data goes inside.
Item {
    default property alias content: inside.data
    property alias heading: title.caption

    anchors.centerIn: parent
    width: Stage.width
    height: Stage.height

    Surface {
        anchors.fill: parent
        look: "dialog"
        radius: 0
    }

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            width: Math.max(420, title.width + 96)
            height: 72
            look: "title"

            Label { id: title; objectName: "txtHeading"; anchors.centerIn: parent; fitWidth: 760; size: 36; bold: true; color: Theme.goldInk }
        }

        HeadFrame { objectName: "imgHead"; x: 130; y: 132; width: 150 }
        Picture { objectName: "imgVip"; x: 246; y: 120; width: 56; height: 56 }
        Label { objectName: "txtName"; x: 104; y: 292; width: 202; height: 44; size: 28; bold: true; fitWidth: 202 }

        Item { id: inside; anchors.fill: parent }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            spacing: 18

            Label { height: 44; size: 26; color: Theme.muted; caption: "share_tagline" }
            Label { height: 44; size: 30; bold: true; serif: true; color: Theme.gold; text: "Quorvel" }
        }
    }
}
