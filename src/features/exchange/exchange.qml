import QtQuick
import Quorvel

// The prize exchange: the goods by tab, or the rules with the points history.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1210
        height: 660
        caption: "hall_prizes"

        Surface {
            x: 30
            y: 44
            width: 300
            height: 60
            look: "pill"

            Icon { x: 10; y: 6; size: 44; name: "icon/gem" }
            Label { objectName: "txtPoints"; x: 64; width: 220; height: 60; size: 28; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        }
        Row {
            x: 600
            y: 30
            spacing: 8

            IconButton { objectName: "btnGetPoints"; width: 136; icon: "icon/plus"; caption: "txt_get_more_points"; RedPoint { objectName: "redPoint" } }
            IconButton { objectName: "btnContact"; width: 136; icon: "icon/contact"; caption: "exchange_contact_title" }
            IconButton { objectName: "btnRecord"; width: 136; icon: "icon/scroll"; caption: "exchange_record_title" }
            IconButton { objectName: "btnHelp"; width: 136; icon: "icon/question"; caption: "exchange_help" }
        }

        Item {
            objectName: "pnlGoods"
            x: 30
            y: 124
            width: 1150
            height: 510

            Item {
                objectName: "pnlSlots"
                width: 150
                height: 510

                Tab { objectName: "btnTabAll"; width: 150; height: 80; caption: "exchange_tab_all" }
                Item { objectName: "slot1"; y: 104; width: 150; height: 80 }
                Item { objectName: "slot2"; y: 208; width: 150; height: 80 }
                Item { objectName: "slot3"; y: 312; width: 150; height: 80 }
                Item { objectName: "slot4"; y: 416; width: 150; height: 80 }
                Tab { objectName: "btnTabCoin"; width: 150; height: 80; caption: "exchange_tab_coin" }
                Tab { objectName: "btnTabCash"; width: 150; height: 80; caption: "exchange_tab_cash" }
                Tab { objectName: "btnTabPhone"; width: 150; height: 80; caption: "exchange_tab_phone" }
                Tab { objectName: "btnTabOther"; width: 150; height: 80; caption: "exchange_tab_other" }
            }
            Surface {
                x: 166
                width: 984
                height: 510
                look: "well"

                // Each row 15 below the one above, the first 15 below the top; a row spans the whole width.
                Scroller { objectName: "lvGoods"; anchors.fill: parent; padding: 15; spacing: 15 }
            }
        }

        Item {
            objectName: "pnlRules"
            x: 30
            y: 124
            width: 1150
            height: 510
            visible: false

            Row {
                spacing: 16
                Tab { objectName: "btnTabRule"; width: 240; caption: "exchange_tab_rule" }
                Tab { objectName: "btnTabHistory"; width: 240; caption: "exchange_tab_history"; RedPoint { objectName: "redPoint" } }
            }
            Button { objectName: "btnGoods"; x: 930; y: -4; width: 220; height: 64; look: "blue"; caption: "exchange_back_goods"; size: 24 }
            Surface {
                objectName: "pnlRuleText"
                y: 76
                width: 1150
                height: 434
                look: "well"

                Scroller { objectName: "lvRule"; anchors.fill: parent; padding: 24 }
            }
            Item {
                objectName: "pnlHistory"
                y: 76
                width: 1150
                height: 434
                visible: false

                Row {
                    Label { width: 240; height: 40; caption: "exchange_history_amount"; color: Theme.muted }
                    Label { width: 300; height: 40; caption: "exchange_history_time"; color: Theme.muted }
                    Label { width: 600; height: 40; caption: "exchange_history_event"; color: Theme.muted }
                }
                Surface {
                    y: 44
                    width: 1150
                    height: 390
                    look: "well"

                    Scroller { objectName: "lvHistory"; anchors.fill: parent; padding: 8; spacing: 3 }
                    Label { objectName: "txtHistoryEmpty"; anchors.fill: parent; visible: false; caption: "exchange_history_empty"; color: Theme.muted }
                }
            }
        }

        Template {
            objectName: "goodsRow"

            Item {
                width: 984
                height: 230

                Repeater {
                    model: 4

                    Surface {
                        required property int index

                        objectName: "cell" + (index + 1)
                        x: 240 * index
                        width: 230
                        height: 230
                        look: "plate"

                        Picture { objectName: "imgGoods"; x: 55; y: 10; width: 120; height: 120 }
                        Label { objectName: "txtName"; x: 8; y: 132; width: 214; height: 36; size: 22; bold: true }
                        Button { objectName: "btnExchange"; x: 25; y: 168; width: 180; height: 56; look: "green"; size: 24 }
                    }
                }
            }
        }
        Template {
            objectName: "scoreRow"

            Surface {
                width: 1134
                height: 64
                look: "row"

                Label { objectName: "txtAmount"; x: 0; y: 12; width: 240; height: 40; bold: true; color: Theme.amount }
                Label { objectName: "txtTime"; x: 240; y: 12; width: 300; height: 40; size: 22 }
                Label { objectName: "txtEvent"; x: 560; y: 12; width: 330; size: 22; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
            }
        }
    }
    // Measures the rows' texts.
    Label { objectName: "measure"; visible: false; size: 22; wrap: true }
}
