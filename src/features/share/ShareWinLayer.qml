import QtQuick
import Quorvel

// The share card of a winning streak: the hands won in a row, and what they won.
DesignArea {
    // A full-screen card: around the preview only the card and its buttons read, nothing of what lies beneath.
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#fa050210"; touchable: true }

    SharePoster {
        objectName: "imgCard"
        heading: "share_streak"

        Icon { x: 420; y: 150; name: "icon/flame"; size: 150 }
        Label { objectName: "BitmapFontLabel_num"; x: 580; y: 130; width: 300; height: 190; size: 160; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; horizontalAlignment: Text.AlignLeft }
        Label { x: 420; y: 330; width: 700; height: 60; size: 40; bold: true; caption: "share_streak_times"; horizontalAlignment: Text.AlignLeft }
        Surface {
            x: 420
            y: 410
            width: 680
            height: 120
            look: "well"

            Icon { x: 24; y: 24; name: "table/money_bag"; size: 72 }
            Label { objectName: "BitmapFontLabel_top"; x: 120; width: 540; height: parent.height; size: 64; bold: true; serif: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        }
    }
    ShareButtons {}
}
