import QtQuick
import Quorvel

// The share card of a winning streak ended by a special hand: the streak's winnings, the hand's, and its cards.
DesignArea {
    // A full-screen card: around the preview only the card and its buttons read, nothing of what lies beneath.
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#fa050210"; touchable: true }

    SharePoster {
        objectName: "imgCard"
        heading: "share_streak"

        Glyph { x: 400; y: 150; glyph: "🔥"; size: 110 }
        Label { objectName: "BitmapFontLabel_top"; x: 530; y: 140; width: 620; height: 130; size: 96; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; horizontalAlignment: Text.AlignLeft }
        Item { objectName: "pnlCards"; x: 110; y: 370; width: 220; height: 200 }
        Row {
            objectName: "lineWin"
            x: 400
            y: 330
            height: 80
            spacing: 14

            Label { height: parent.height; size: 34; caption: "share_win_line_before"; fitWidth: 200 }
            Label { objectName: "txtNum"; height: parent.height; size: 56; bold: true; serif: true; color: Theme.amount; fitWidth: 320 }
            Label { height: parent.height; size: 34; caption: "share_win_line_after"; fitWidth: 220 }
        }
    }
    ShareButtons {}
}
