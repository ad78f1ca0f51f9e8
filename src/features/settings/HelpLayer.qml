import QtQuick
import Quorvel

DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "imgBg"
        width: 1080
        height: 620
        caption: "help_title"

        Column {
            x: 24
            y: 60
            spacing: 14

            Repeater {
                model: [["pnlBtnWinLose", "help_tab_ranks", "common/btn_select_1.png"],
                        ["pnlBtnTable", "help_tab_buttons", "common/btn_select_2.png"],
                        ["pnlBtnCardType", "help_tab_rules", "common/btn_select_2.png"]]

                Pressable {
                    objectName: modelData[0]
                    width: 220
                    height: 76

                    Picture { objectName: "bg"; anchors.fill: parent; name: modelData[2] }
                    Label { objectName: "txt"; anchors.fill: parent; anchors.margins: 8; caption: modelData[1]; size: 26; bold: true; wrap: true; color: index === 0 ? "white" : "#dca18d" }
                }
            }
        }

        Surface {
            x: 262
            y: 46
            width: 794
            height: 550
            look: "well"

            Scroller { objectName: "ListView_paixing"; x: 8; y: 8; width: 778; height: 534; spacing: 10 }
            Scroller { objectName: "ListView_tableBtn"; x: 8; y: 8; width: 778; height: 534; spacing: 10; visible: false }
            Scroller { objectName: "ListView_des"; x: 8; y: 8; width: 778; height: 534; spacing: 10; visible: false }
        }
    }

    Template {
        objectName: "Image_item"

        Picture { width: 760; height: 400 }
    }
}
