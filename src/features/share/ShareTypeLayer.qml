import QtQuick
import Quorvel

// The share card of a winning streak ended by a special hand: the streak, what the hand won, and its cards.
DesignArea {
    // A full-screen card: around the preview only the card and its buttons read, nothing of what lies beneath.
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#fa050210"; touchable: true }

    SharePoster {
        objectName: "imgCard"
        heading: "share_streak"

        // The streak's length, as large as on the streak's own card, with what it reads as.
        Icon { x: 400; y: 140; name: "icon/flame"; size: 110 }
        Row {
            x: 530
            y: 118
            height: 150
            spacing: 20

            Label { objectName: "txtStreak"; height: parent.height; size: 128; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; fitWidth: 240 }
            Label { anchors.bottom: parent.bottom; anchors.bottomMargin: 24; height: 60; size: 40; bold: true; caption: "share_streak_times"; fitWidth: 360 }
        }
        // The streak's own figure, as the server counts it.
        Surface {
            x: 400
            y: 290
            width: 700
            height: 110
            look: "well"

            Icon { x: 24; y: 20; name: "table/money_bag"; size: 70 }
            Label { objectName: "BitmapFontLabel_top"; x: 120; width: 560; height: parent.height; size: 60; bold: true; serif: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        }
        Item { objectName: "pnlCards"; x: 110; y: 370; width: 220; height: 200 }
        Label { objectName: "txtHand"; x: 90; y: 536; width: 260; height: 44; size: 28; bold: true; color: Theme.gold }
        Row {
            objectName: "lineWin"
            x: 400
            y: 430
            height: 80
            spacing: 14

            Label { height: parent.height; size: 34; caption: "share_win_line_before"; fitWidth: 200 }
            Label { objectName: "txtNum"; height: parent.height; size: 56; bold: true; serif: true; color: Theme.amount; fitWidth: 320 }
            Label { height: parent.height; size: 34; caption: "share_win_line_after"; fitWidth: 220 }
        }
    }
    ShareButtons {}
}
