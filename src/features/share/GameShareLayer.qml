import QtQuick
import Quorvel

// The table's prompt after a notable hand, as a dialog over the table: the streak panel, or the hand panel with the
// hand's picture and cards. The celebration plays inside the plate, behind what it celebrates.
DesignArea {
    Mask {}

    Item {
        objectName: "pnlStreak"
        anchors.centerIn: parent
        width: 620
        height: 420

        DialogFrame {
            width: parent.width
            height: parent.height

            // Above the celebration, which would otherwise play over it.
            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -26
                z: 3
                width: Math.max(300, headingStreak.width + 72)
                height: 62
                look: "title"

                Label { id: headingStreak; anchors.centerIn: parent; fitWidth: 440; size: 30; bold: true; color: Theme.goldInk; caption: "share_prompt_title" }
            }
            Item {
                anchors.fill: parent
                anchors.margins: 4
                clip: true

                Item { objectName: "animStreak"; x: 301; y: 163; width: 10; height: 10 }
            }
            Surface {
                objectName: "imgStreak"
                x: 50
                y: 52
                width: 520
                height: 240
                look: "well"

                Label { x: 20; y: 14; width: 480; height: 40; size: 26; bold: true; color: Theme.gold; caption: "share_streak" }
                Label { objectName: "txtCount"; x: 20; y: 56; width: 220; height: 110; size: 96; bold: true; serif: true; color: Theme.amount; outline: "#5a3400"; horizontalAlignment: Text.AlignRight }
                Label { x: 256; y: 56; width: 244; height: 110; size: 28; bold: true; wrap: true; caption: "share_streak_times"; horizontalAlignment: Text.AlignLeft }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 176
                    spacing: 10

                    Icon { name: "table/money_bag"; size: 40 }
                    Label { objectName: "BitmapFontLabel_top"; height: 48; size: 36; bold: true; color: Theme.amount; fitWidth: 400 }
                }
            }
            Button { objectName: "btnSend"; x: 200; y: 318; width: 220; height: 76; look: "green"; caption: "share_prompt_send" }
        }
    }

    Item {
        objectName: "pnlType"
        anchors.centerIn: parent
        width: 660
        height: 520

        DialogFrame {
            width: parent.width
            height: parent.height

            // Above the celebration, which would otherwise play over it.
            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -26
                z: 3
                width: Math.max(300, headingType.width + 72)
                height: 62
                look: "title"

                Label { id: headingType; anchors.centerIn: parent; fitWidth: 440; size: 30; bold: true; color: Theme.goldInk; caption: "share_prompt_title" }
            }
            Item {
                anchors.fill: parent
                anchors.margins: 4
                clip: true

                Item { objectName: "animBehind"; x: 321; y: 251; width: 10; height: 10 }
                Item { objectName: "pnlCards"; x: 176; y: 150; width: 300; height: 210; z: 1 }
                Item { objectName: "animFront"; x: 321; y: 251; width: 10; height: 10; z: 1 }
            }
            // The name of the hand and the win line stay above the sparkle.
            Picture { objectName: "imgType"; x: 180; y: 58; width: 300; height: 84; z: 2 }
            Surface {
                objectName: "pnlStrip"
                z: 2
                x: 22
                y: 70
                width: 150
                height: 60
                look: "red"

                Icon { x: 8; y: 14; name: "icon/flame"; size: 32 }
                Label { objectName: "txtStrip"; x: 44; width: 100; height: parent.height; size: 24; bold: true; fitWidth: 100 }
            }
            Item {
                objectName: "lineWin"
                z: 2
                x: 30
                y: 358
                width: 600
                height: 56

                // The sparkle that circles the cards passes behind it, and not across the amount.
                Surface { objectName: "bgWin"; height: parent.height; look: "well"; radius: Theme.round }
                Label { objectName: "txtBefore"; height: parent.height; size: 28; caption: "share_win_line_before"; fitWidth: 200 }
                Label { objectName: "txtNum"; height: parent.height; size: 36; bold: true; color: Theme.amount; fitWidth: 300 }
                Label { objectName: "txtAfter"; height: parent.height; size: 28; caption: "share_win_line_after"; fitWidth: 200 }
            }
            Button { objectName: "btnConfirm"; x: 220; y: 426; width: 220; height: 76; look: "green"; caption: "share_prompt_send"; z: 2 }
        }
    }
}
