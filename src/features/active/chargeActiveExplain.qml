import QtQuick
import Quorvel

// The top-up activity's rules: two texts, and each tier's total with its two awards.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 900
        height: 600
        caption: "active_rules"
        closable: false

        CloseButton {
            objectName: "Button_close"
            x: parent.width - 40
            y: -18
            z: 10
        }
        Label { objectName: "Text_rule1"; x: 40; y: 56; width: 820; height: 90; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
        Surface { x: 40; y: 156; width: 820; height: 52; look: "title" }
        Label { x: 40; y: 156; width: 273; height: 52; size: 22; bold: true; color: Theme.goldInk; caption: "active_rules_total" }
        Label { x: 313; y: 156; width: 273; height: 52; size: 22; bold: true; color: Theme.goldInk; caption: "active_rules_chips" }
        Label { x: 586; y: 156; width: 274; height: 52; size: 22; bold: true; color: Theme.goldInk; caption: "active_rules_points" }
        Scroller {
            objectName: "ListView_table"
            x: 40
            y: 212
            width: 820
            height: 236
            spacing: 4
        }
        Label { objectName: "Text_rule2"; x: 40; y: 460; width: 820; height: 110; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
    }

    Template {
        objectName: "Panel_row"

        Item {
            width: 820
            height: 52

            Surface { anchors.fill: parent; look: "row" }
            Label { objectName: "Text_val"; width: 273; height: 52; size: 22; color: Theme.amount }
            Label { objectName: "Text_award1"; x: 273; width: 273; height: 52; size: 22 }
            Label { objectName: "Text_award2"; x: 546; width: 274; height: 52; size: 22 }
        }
    }
}
