import QtQuick
import Quorvel

// The rules of the leaderboards on two tabs; the weekly one adds the time left of the week and its ten prizes.
DesignArea {
    component ScopeTab: Pressable {
        property alias caption: title.caption

        width: 220
        height: 56

        Picture { objectName: "bg"; anchors.fill: parent }
        Label { id: title; objectName: "title"; anchors.fill: parent; anchors.margins: 6; size: 22; bold: true }
    }
    component Prize: Surface {
        width: 400
        height: 52
        look: "row"

        Label { objectName: "txtPlace"; x: 14; width: 170; height: parent.height; size: 22; bold: true; color: Theme.muted; fitWidth: 170; horizontalAlignment: Text.AlignLeft }
        Icon { x: 190; y: 10; name: "table/money_bag"; size: 30 }
        Label { objectName: "txtNum"; x: 228; width: 160; height: parent.height; size: 24; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
    }

    Sheet {
        objectName: "pnlMask"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: Theme.shade
        touchable: true
    }

    DialogFrame {
        width: 900
        height: 600
        anchors.verticalCenterOffset: 14
        caption: "rank_help_title"

        Row {
            x: 36
            y: 44
            spacing: 12

            ScopeTab { objectName: "tabWin"; caption: "rank_weekly" }
            ScopeTab { objectName: "tabWealth"; caption: "rank_wealth" }
        }

        Surface {
            x: 28
            y: 116
            width: parent.width - 56
            height: 456
            look: "well"

            Scroller { objectName: "lvRule"; anchors.fill: parent; anchors.margins: 12; spacing: 12 }
        }
    }

    // Measures a rule text at the item's width.
    Label { objectName: "measure"; visible: false; width: 804; size: 24; wrap: true }

    Template {
        objectName: "ruleText"

        Item {
            width: 820
            height: 60

            Label { objectName: "txt"; anchors.fill: parent; anchors.leftMargin: 8; anchors.rightMargin: 8; anchors.topMargin: 12; anchors.bottomMargin: 12; size: 24; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
        }
    }
    Template {
        objectName: "countdown"

        Item {
            width: 820
            height: 48

            Label { objectName: "txt"; x: 8; width: 804; height: parent.height; size: 26; bold: true; color: Theme.good; horizontalAlignment: Text.AlignLeft }
        }
    }
    Template {
        objectName: "rewards"

        Item {
            width: 820
            height: 5 * 52 + 4 * 8

            Grid {
                x: 8
                columns: 2
                rowSpacing: 8
                columnSpacing: 12
                flow: Grid.TopToBottom
                rows: 5

                Prize { objectName: "place1" }
                Prize { objectName: "place2" }
                Prize { objectName: "place3" }
                Prize { objectName: "place4" }
                Prize { objectName: "place5" }
                Prize { objectName: "place6" }
                Prize { objectName: "place7" }
                Prize { objectName: "place8" }
                Prize { objectName: "place9" }
                Prize { objectName: "place10" }
            }
        }
    }
}
