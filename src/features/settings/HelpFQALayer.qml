import QtQuick
import Quorvel

DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "imgBg"
        width: 1080
        height: 620
        caption: "faq_title"

        // One tab to a topic, one tab's height apart, in a column that scrolls when the topics are many.
        Scroller { objectName: "lvTabs"; x: 24; y: 56; width: 224; height: 540 }

        Surface {
            x: 262
            y: 46
            width: 794
            height: 550
            look: "well"

            Scroller { objectName: "ListView_wenti"; x: 8; y: 8; width: 778; height: 534; spacing: 10 }
        }
    }

    Template {
        objectName: "pnlBtnItem"

        Pressable {
            width: 220
            height: 76

            Picture { objectName: "bg"; anchors.fill: parent; name: "common/btn_select_2.png" }
            Label { objectName: "txt"; anchors.fill: parent; anchors.margins: 8; size: 26; bold: true; wrap: true; color: "#dca18d" }
        }
    }
    Template {
        objectName: "Panel_item"

        Surface {
            width: 778
            height: 120
            look: "row"

            Label { objectName: "Label_Wen"; width: 758; size: 26; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "Label_da"; width: 758; size: 24; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        }
    }
}
