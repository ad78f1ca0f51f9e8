import QtQuick
import Quorvel

// Past prize exchanges: the player's own, and everybody's.
DesignArea {
    Mask {}
    DialogFrame {
        width: 980
        height: 580
        caption: "exchange_record_title"

        Row {
            x: 40
            y: 52
            spacing: 16

            Tab { objectName: "btnOwn"; width: 260; caption: "exchange_record_own"; chosen: true }
            Tab { objectName: "btnAll"; width: 260; caption: "exchange_record_all" }
        }
        Row {
            x: 40
            y: 128
            Label { width: 300; height: 40; caption: "exchange_record_time"; color: Theme.muted }
            Label { width: 300; height: 40; caption: "exchange_record_goods"; color: Theme.muted }
            Item {
                width: 300
                height: 40
                Label { objectName: "txtHeadDescr"; anchors.fill: parent; caption: "exchange_record_descr"; color: Theme.muted }
                Label { objectName: "txtHeadPlayer"; anchors.fill: parent; visible: false; caption: "exchange_record_player"; color: Theme.muted }
            }
        }
        Surface {
            x: 30
            y: 172
            width: 920
            height: 370
            look: "well"

            Scroller { objectName: "lvRecord"; anchors.fill: parent; padding: 8; spacing: 3 }
            Label { objectName: "txtEmpty"; anchors.fill: parent; visible: false; caption: "exchange_record_empty"; color: Theme.muted }
        }
        Template {
            objectName: "row"

            Surface {
                width: 904
                height: 56
                look: "row"

                Label { objectName: "txtTime"; x: 2; width: 296; height: 56; size: 22 }
                Label { objectName: "txtName"; x: 302; width: 296; height: 56; size: 22; bold: true; color: Theme.gold }
                Label { objectName: "txtDescr"; x: 602; width: 296; height: 56; size: 20; color: Theme.muted }
            }
        }
    }
}
