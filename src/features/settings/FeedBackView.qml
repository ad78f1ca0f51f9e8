import QtQuick
import Quorvel

// The form, and the history behind its tab; each has a tab "Panel_personal" to the other.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 1000
        height: 620
        caption: "feedback_title"

        Item {
            objectName: "Panel_main"
            anchors.fill: parent

            Label { x: 30; y: 46; width: 560; height: 40; size: 24; color: Theme.muted; caption: "feedback_kind"; horizontalAlignment: Text.AlignLeft }
            Row {
                x: 24
                y: 86
                spacing: 4

                CheckBox { objectName: "CheckBox_account"; width: 160; caption: "feedback_kind_account"; size: 24 }
                CheckBox { objectName: "CheckBox_pay"; width: 180; caption: "feedback_kind_pay"; size: 24 }
                CheckBox { objectName: "CheckBox_bug"; width: 160; caption: "feedback_kind_bug"; size: 24 }
                CheckBox { objectName: "CheckBox_advice"; width: 140; caption: "feedback_kind_advice"; size: 24 }
            }
            Pressable {
                objectName: "Panel_personal"
                x: 700
                y: 78
                width: 270
                height: 64

                Surface { anchors.fill: parent; look: "purple"; tint: parent.pressTint }
                Label { x: 10; width: 250; height: 64; size: 24; bold: true; caption: "feedback_history" }
                RedPoint { objectName: "Sprite_point"; x: 252; y: -6 }
            }
            Surface {
                objectName: "Image_8"
                x: 30
                y: 156
                width: 630
                height: 330
                look: "field"

                Label { objectName: "Text_des"; x: 18; y: 14; width: 594; height: 302; size: 24; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
                Label { objectName: "Text_placeholder"; x: 18; y: 14; width: 594; height: 80; size: 24; wrap: true; color: Theme.muted; caption: "feedback_placeholder"; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
                EditBox { objectName: "edtDes"; anchors.fill: parent; look: "clear"; wrap: true; size: 24 }
            }
            Pressable {
                objectName: "Image_photo"
                x: 690
                y: 156
                width: 280
                height: 330

                Surface { anchors.fill: parent; look: "well"; tint: parent.pressTint }
                Picture { objectName: "Image_content"; anchors.centerIn: parent; width: 180; height: 180 }
                Icon { objectName: "Image_x"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 84; name: "icon/photo" }
                Label { objectName: "Text_upload"; x: 14; y: 200; width: 252; height: 80; size: 24; wrap: true; color: Theme.muted; caption: "feedback_upload" }
            }
        }

        Button { objectName: "Button_send"; x: 390; y: 510; width: 220; height: 76; look: "green"; caption: "feedback_send"; size: 30 }

        Item {
            objectName: "Panel_record"
            anchors.fill: parent

            Pressable {
                objectName: "Panel_personal"
                x: 30
                y: 46
                width: 270
                height: 64

                Surface { anchors.fill: parent; look: "purple"; tint: parent.pressTint }
                Label { x: 10; width: 250; height: 64; size: 24; bold: true; caption: "feedback_back_to_form" }
            }
            Surface {
                x: 24
                y: 122
                width: 952
                height: 474
                look: "well"

                Scroller { objectName: "ListView_record"; x: 6; y: 8; width: 940; height: 458; spacing: 6 }
                Label { objectName: "txt_no_record"; anchors.fill: parent; size: 26; color: Theme.muted; caption: "feedback_no_record" }
            }
        }
    }

    Template {
        objectName: "Panel_other_talk"

        Item {
            width: 940
            height: 96

            Surface { objectName: "Image_circle"; x: 10; y: 2; width: 92; height: 92; look: "ring" }
            Item { objectName: "Image_icon"; x: 14; y: 6; width: 84; height: 84 }
            Surface { objectName: "Image_p"; x: 112; y: 40; width: 16; height: 16; look: "plate"; radius: 4 }
            Surface {
                objectName: "Image_bg"
                x: 118
                y: 18
                width: 500
                height: 60
                look: "plate"

                Picture { objectName: "Image_i"; width: 40; height: 40 }
            }
            Label { objectName: "Text_content"; size: 24; horizontalAlignment: Text.AlignLeft }
        }
    }
}
