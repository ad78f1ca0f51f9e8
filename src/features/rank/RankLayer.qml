import QtQuick
import Quorvel

// The leaderboards: the ranking switch and the scope tabs above the list, the own place in a fixed row under it.
DesignArea {
    component SwitchTab: Pressable {
        property alias caption: title.caption
        property bool chosen: false

        width: 230
        height: 62

        Surface { anchors.fill: parent; look: "well"; radius: 16 }
        Surface { objectName: "bg"; anchors.fill: parent; visible: parent.chosen; look: "purple"; radius: 16 }
        Label { id: title; anchors.fill: parent; anchors.margins: 8; size: 26; bold: true }
    }
    component ScopeTab: Pressable {
        property alias caption: title.caption

        width: 170
        height: 56

        Picture { objectName: "bg"; anchors.fill: parent }
        Label { id: title; objectName: "title"; anchors.fill: parent; anchors.margins: 6; size: 22; bold: true }
    }
    // The place, the head with its marks, the nick and the amount, as a list row and the own row show them.
    component Place: Item {
        property real amountWidth: 250

        width: 968
        height: 92

        Picture { objectName: "imgMedal"; x: 22; y: 18; width: 56; height: 56 }
        Label { objectName: "txtPlace"; x: 4; width: 92; height: parent.height; size: 34; bold: true; serif: true; color: Theme.amount; outline: "#5a3400" }
        HeadFrame { objectName: "imgHead"; x: 106; y: 4; width: 84 }
        Item { objectName: "svip"; x: 106; y: 68; width: 84; height: 24 }
        Picture { objectName: "imgVip"; x: 170; y: 2; width: 40; height: 40; touchable: true }
        Label { objectName: "txtName"; x: 214; width: 400; height: parent.height; size: 26; bold: true; fitWidth: 400; horizontalAlignment: Text.AlignLeft }
        Icon { x: 628; y: 28; name: "table/money_bag"; size: 34 }
        Label { objectName: "txtGold"; x: 672; width: parent.amountWidth; height: parent.height; size: 28; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
    }

    Sheet {
        objectName: "pnlBg"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: Theme.shade
        touchable: true
    }

    DialogFrame {
        width: 1040
        height: 630
        anchors.verticalCenterOffset: 14
        caption: "rank_title"

        Row {
            objectName: "switches"
            x: 28
            y: 40
            spacing: 12

            SwitchTab { objectName: "btnWin"; caption: "rank_weekly"; chosen: true }
            SwitchTab { objectName: "btnWealth"; caption: "rank_wealth" }
        }
        Row {
            x: 540
            y: 43
            spacing: 10

            ScopeTab { objectName: "tabWorld"; caption: "rank_world" }
            ScopeTab { objectName: "tabFriend"; caption: "rank_friends" }
        }
        RoundButton { objectName: "btnHelp"; x: 950; y: 40; width: 62; look: "blue"; icon: "icon/question" }

        Surface {
            x: 28
            y: 116
            width: parent.width - 56
            height: 384
            look: "well"

            Scroller { objectName: "lvRank"; anchors.fill: parent; anchors.margins: 8; spacing: 8 }
            Label { objectName: "txtEmpty"; anchors.fill: parent; size: 26; color: Theme.muted; caption: "rank_empty" }
        }

        Surface {
            objectName: "pnlSelf"
            x: 28
            y: 512
            width: 830
            height: 96
            look: "purple"

            Place { y: 2; amountWidth: 150 }
        }
        // Also before the own place is known, when the card shows "500+".
        Button { objectName: "btnShare"; x: 872; y: 526; width: 140; height: 68; look: "green"; caption: "rank_share"; size: 26 }
    }

    Template {
        objectName: "row"

        Pressable {
            width: 968
            height: 92

            Surface { anchors.fill: parent; look: parent.pressed ? "purple" : "row" }
            Place {}
        }
    }
}
