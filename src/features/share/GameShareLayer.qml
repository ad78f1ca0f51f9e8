import QtQuick
import Quorvel

// The table's prompt after a notable hand: the streak panel, or the hand panel with the hand's picture and cards.
DesignArea {
    Sheet { anchors.centerIn: parent; width: Stage.width + 2; height: Stage.height + 2; color: "#80050210"; touchable: true }

    Item {
        objectName: "pnlStreak"
        anchors.centerIn: parent
        width: 720
        height: 480

        Item { objectName: "animStreak"; anchors.centerIn: parent; width: 10; height: 10 }
        Surface {
            objectName: "imgStreak"
            x: 110
            y: 110
            width: 500
            height: 230
            look: "dialog"

            Label { x: 20; y: 14; width: 460; height: 40; size: 26; bold: true; color: Theme.gold; caption: "share_streak" }
            Label { objectName: "txtCount"; x: 20; y: 52; width: 220; height: 120; size: 96; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; horizontalAlignment: Text.AlignRight }
            Label { x: 256; y: 52; width: 224; height: 120; size: 28; bold: true; wrap: true; caption: "share_streak_times"; horizontalAlignment: Text.AlignLeft }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 172
                spacing: 10

                Glyph { glyph: "💰"; size: 40 }
                Label { objectName: "BitmapFontLabel_top"; height: 48; size: 36; bold: true; color: Theme.amount; fitWidth: 380 }
            }
        }
        Label { x: 60; y: 20; width: 600; height: 60; size: 34; bold: true; caption: "share_prompt_title"; outline: "#2a1040" }
        Button { objectName: "btnSend"; x: 250; y: 370; width: 220; height: 76; look: "green"; caption: "share_prompt_send" }
        CloseButton { objectName: "btnClose"; x: 600; y: 96; z: 10 }
    }

    Item {
        objectName: "pnlType"
        anchors.centerIn: parent
        width: 760
        height: 560

        Surface { x: 60; y: 60; width: 640; height: 400; look: "dialog" }
        Label { x: 80; y: 0; width: 600; height: 60; size: 34; bold: true; caption: "share_prompt_title"; outline: "#2a1040" }
        // The name of the hand and the win line stay above the sparkle.
        Picture { objectName: "imgType"; x: 230; y: 80; width: 300; height: 84; z: 2 }
        Item { objectName: "animBehind"; x: 380; y: 290; width: 10; height: 10 }
        Item { objectName: "pnlCards"; x: 230; y: 180; width: 300; height: 210 }
        Item { objectName: "animFront"; x: 380; y: 290; width: 10; height: 10 }
        Item {
            objectName: "lineWin"
            z: 2
            x: 80
            y: 388
            width: 600
            height: 56

            Label { objectName: "txtBefore"; height: parent.height; size: 28; caption: "share_win_line_before"; fitWidth: 200 }
            Label { objectName: "txtNum"; height: parent.height; size: 36; bold: true; color: Theme.amount; fitWidth: 300 }
            Label { objectName: "txtAfter"; height: parent.height; size: 28; caption: "share_win_line_after"; fitWidth: 200 }
        }
        Surface {
            objectName: "pnlStrip"
            z: 2
            x: 70
            y: 92
            width: 150
            height: 60
            look: "red"

            Glyph { x: 8; y: 14; glyph: "🔥"; size: 32 }
            Label { objectName: "txtStrip"; x: 44; width: 100; height: parent.height; size: 24; bold: true; fitWidth: 100 }
        }
        Button { objectName: "btnConfirm"; x: 270; y: 476; width: 220; height: 76; look: "green"; caption: "share_prompt_send" }
        CloseButton { objectName: "btnClose"; x: 670; y: 42; z: 10 }
    }
}
