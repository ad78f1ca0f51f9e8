import QtQuick
import Quorvel

// The chip transfer: a form on one tab, the past transfers on the other.
DesignArea {
    Mask {}
    DialogFrame {
        width: 940
        height: 580
        caption: "trans_title"

        Row {
            x: 40
            y: 52
            spacing: 16

            Tab { objectName: "btnTabTrans"; width: 240; caption: "trans_tab_send"; chosen: true }
            Tab { objectName: "btnTabRecord"; width: 240; caption: "trans_tab_record" }
        }

        Item {
            objectName: "pnlTrans"
            x: 40
            y: 128
            width: 860
            height: 420

            Surface {
                width: parent.width
                height: 70
                look: "well"

                Icon { x: 18; y: 10; size: 44; name: "table/money_bag" }
                Label { x: 80; y: 13; width: 180; height: 44; caption: "trans_balance"; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
                Label { objectName: "txtGold"; x: 260; y: 13; width: 580; height: 44; size: 30; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
            }
            Label { x: 0; y: 96; width: 210; height: 56; caption: "trans_to_id"; horizontalAlignment: Text.AlignRight }
            // The form's boxes have a light face, on which their brown ink reads as typed words, not as a hint.
            EditBox { objectName: "txtId"; x: 230; y: 96; width: 347; height: 53; size: 30; color: "#9c6c5b"; numeric: false; topColor: "#fff8ec"; bottomColor: "#f2dfc4"; rimColor: Theme.gold }
            Label { objectName: "txtName"; x: 596; y: 96; width: 264; height: 56; size: 24; color: Theme.gold; horizontalAlignment: Text.AlignLeft }
            Label { x: 0; y: 172; width: 210; height: 56; caption: "trans_amount"; horizontalAlignment: Text.AlignRight }
            EditBox { objectName: "txtNum"; x: 230; y: 172; width: 347; height: 53; size: 30; color: "#9c6c5b"; topColor: "#fff8ec"; bottomColor: "#f2dfc4"; rimColor: Theme.gold }
            Label { objectName: "txtLimit"; x: 0; y: 244; width: 860; height: 60; size: 22; wrap: true; color: Theme.muted }
            Button { objectName: "btnOk"; x: 320; y: 320; width: 220; height: 76; look: "gold"; caption: "txt_confirm"; size: 30 }
        }

        Item {
            objectName: "pnlRecord"
            x: 40
            y: 128
            width: 860
            height: 420

            EditBox { objectName: "txtSearch"; x: 0; y: 0; width: 347; height: 53; size: 26; color: "#9c6c5b"; placeholderColor: "white" }
            Picture { objectName: "imgSearch"; x: 14; y: 12; width: 32; height: 32; name: "icon/search" }
            Row {
                y: 70
                Label { width: 380; height: 40; caption: "trans_head_time"; color: Theme.muted }
                Label { width: 220; height: 40; caption: "trans_head_id"; color: Theme.muted }
                Label { width: 260; height: 40; caption: "trans_head_amount"; color: Theme.muted }
            }
            Surface {
                y: 112
                width: parent.width
                height: 300
                look: "well"

                Scroller { objectName: "lvRecord"; anchors.fill: parent; padding: 8; spacing: 3 }
                Label { objectName: "txtEmpty"; anchors.fill: parent; visible: false; caption: "trans_record_empty"; color: Theme.muted }
            }
        }

        Template {
            objectName: "row"

            Surface {
                width: 844
                height: 52
                look: "row"

                Label { objectName: "txtTime"; width: 372; height: 52; size: 22 }
                Label { objectName: "txtId"; x: 380; width: 220; height: 52; size: 22 }
                Label { objectName: "txtNum"; x: 600; width: 240; height: 52; size: 22; bold: true; color: Theme.amount }
            }
        }
    }
}
