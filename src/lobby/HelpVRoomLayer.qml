import QtQuick
import Quorvel

DesignArea {
    Mask {}
    DialogFrame {
        objectName: "bg"
        width: 900
        height: 600
        caption: "rule_title"

        Row {
            x: 40
            y: 70
            spacing: 16

            Pressable {
                objectName: "tabExchange"
                width: 260
                height: 60

                Picture { objectName: "tabBg"; anchors.fill: parent; name: "common/btn_select_1.png" }
                Label { objectName: "tabTxt"; anchors.fill: parent; caption: "select_card_exchange"; size: 26; bold: true }
            }
            Pressable {
                objectName: "tabJoker"
                width: 260
                height: 60

                Picture { objectName: "tabBg"; anchors.fill: parent; name: "common/btn_select_2.png" }
                Label { objectName: "tabTxt"; anchors.fill: parent; caption: "select_wild_card"; size: 26; bold: true; color: "#dca18d" }
            }
        }
        Surface {
            x: 40
            y: 146
            width: 820
            height: 410
            look: "well"

            Label { objectName: "txtExchange"; x: 24; y: 16; width: 772; height: 378; size: 26; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
            Label { objectName: "txtJoker"; x: 24; y: 16; width: 772; height: 378; size: 26; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop; visible: false }
        }
    }
}
