import QtQuick
import Quorvel

// The share card of a leaderboard place: a medal for the first three, else the place written out.
DesignArea {
    // A full-screen card: around the preview only the card and its buttons read, nothing of what lies beneath.
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#fa050210"; touchable: true }

    SharePoster {
        objectName: "imgCard"
        heading: "rank_title"

        Label { objectName: "txtDes"; x: 360; y: 140; width: 800; height: 60; size: 34; bold: true; fitWidth: 800; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "txtRank"; x: 360; y: 210; width: 800; height: 200; size: 170; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; horizontalAlignment: Text.AlignLeft }
        Row {
            x: 360
            y: 440
            spacing: 18

            Icon { name: "table/money_bag"; size: 72 }
            Label { objectName: "txtMoney"; height: 88; size: 64; bold: true; serif: true; color: Theme.amount }
        }
    }
    SharePoster {
        objectName: "imgCardTop"
        heading: "rank_title"

        Label { objectName: "txtDes"; x: 360; y: 140; width: 800; height: 60; size: 34; bold: true; fitWidth: 800; horizontalAlignment: Text.AlignLeft }
        Picture { objectName: "imgMedal"; x: 360; y: 220; width: 200; height: 200 }
        Row {
            x: 600
            y: 270
            spacing: 18

            Icon { name: "table/money_bag"; size: 72 }
            Label { objectName: "txtMoney"; height: 88; size: 64; bold: true; serif: true; color: Theme.amount }
        }
    }
    ShareButtons {}
}
