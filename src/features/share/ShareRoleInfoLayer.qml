import QtQuick
import Quorvel

// The share card of a special hand, and of the own statistics: the hand picture over three cards, and either the
// hand's line or the statistics beside them.
DesignArea {
    component Line: Item {
        property alias before: first.caption
        property alias after: last.caption

        width: 560
        height: 64

        Row {
            spacing: 12
            height: parent.height

            Label { id: first; height: parent.height; size: 30; fitWidth: 200 }
            Label { objectName: "txtNum"; height: parent.height; size: 44; bold: true; serif: true; color: Theme.amount; fitWidth: 260 }
            Label { id: last; height: parent.height; size: 30; fitWidth: 300 }
        }
    }
    component Figure: Surface {
        property alias caption: name.caption
        property alias valueName: value.objectName

        width: 500
        height: 72
        look: "row"

        Label { id: name; x: 20; width: 250; height: parent.height; size: 26; color: Theme.muted; fitWidth: 250; horizontalAlignment: Text.AlignLeft }
        Label { id: value; x: 280; width: 200; height: parent.height; size: 34; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignRight }
    }

    // A full-screen card: around the preview only the card and its buttons read, nothing of what lies beneath.
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#fa050210"; touchable: true }

    SharePoster {
        objectName: "imgCard"
        heading: "share_special_hand"

        Picture { objectName: "imgType"; x: 330; y: 130; width: 300; height: 84 }
        Item { objectName: "pnlCards"; x: 330; y: 250; width: 300; height: 240 }

        Column {
            objectName: "pnlType"
            x: 660
            y: 190
            spacing: 40

            Line { objectName: "lineBeat"; before: "share_beaten_before"; after: "share_beaten_after" }
            Line { objectName: "lineWin"; before: "share_win_line_before"; after: "share_win_line_after" }
        }
        Column {
            objectName: "pnlInfo"
            x: 660
            y: 150
            spacing: 18
            visible: false

            Figure { caption: "share_games"; valueName: "txtGames" }
            Figure { caption: "share_week_win"; valueName: "txtWeekWin" }
            Figure { caption: "share_round_max"; valueName: "txtRoundMax" }
            Figure { caption: "share_max_chips"; valueName: "txtMaxChips" }
        }
    }
    ShareButtons {}
}
