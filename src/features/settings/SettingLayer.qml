import QtQuick
import Quorvel

// The settings: five rows that the panel moves into its list.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 960
        height: 610
        caption: "setting_title"

        Surface {
            x: 24
            y: 46
            width: 912
            height: 540
            look: "well"

            Scroller { objectName: "lvSetting"; x: 12; y: 12; width: 888; height: 516; spacing: 8 }
        }

        Surface {
            objectName: "pnlItem1"
            width: 888
            height: 92
            look: "row"
            visible: false

            Icon { x: 18; y: 14; size: 62; name: "icon/person" }
            Label { objectName: "txtAccount"; x: 104; y: 6; width: 480; height: 44; size: 30; bold: true; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "txtRegisterTime"; x: 104; y: 48; width: 480; height: 36; size: 22; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Button { objectName: "btnSwitch"; x: 628; y: 12; width: 240; height: 68; look: "blue"; caption: "setting_switch_account"; size: 26 }
        }

        Surface {
            objectName: "pnlItem2"
            width: 888
            height: 92
            look: "row"
            visible: false

            Repeater {
                model: [["icon/vibrate", "setting_vibration", "btnVibration"], ["icon/bell", "setting_sound", "btnSoundEffect"],
                        ["icon/music", "setting_music", "btnMusic"]]

                Item {
                    x: index * 296
                    width: 296
                    height: 92

                    // A caption on one line, which shrinks rather than breaks beside its switch.
                    Icon { x: 10; y: 26; size: 40; name: modelData[0] }
                    Label { x: 54; y: 0; width: 126; height: 92; size: 24; bold: true; caption: modelData[1]; horizontalAlignment: Text.AlignLeft }
                    Picture { objectName: modelData[2]; x: 184; y: 18; width: 104; height: 56; touchable: true }
                }
            }
        }

        Surface {
            objectName: "pnlItem3"
            width: 888
            height: 92
            look: "row"
            visible: false

            Icon { x: 10; y: 26; size: 40; name: "icon/mail" }
            Label { x: 54; y: 0; width: 600; height: 92; size: 24; bold: true; caption: "setting_push"; horizontalAlignment: Text.AlignLeft }
            Picture { objectName: "btnPush"; x: 772; y: 18; width: 104; height: 56; touchable: true }
        }

        Item {
            objectName: "pnlItem4"
            width: 888
            height: 116
            visible: false

            Repeater {
                model: [["pnlBtnBegin", "icon/cap", "setting_tutorial", "green"], ["pnlBtnHelp", "table/menu/rules", "setting_help", "blue"],
                        ["pnlBtnFAQ", "icon/question", "setting_faq", "purple"]]

                Pressable {
                    objectName: modelData[0]
                    x: index * 300
                    width: 288
                    height: 116

                    Surface { anchors.fill: parent; look: modelData[3]; tint: parent.pressTint }
                    Icon { x: 18; y: 26; size: 64; name: modelData[1] }
                    Label { x: 92; y: 0; width: 186; height: 116; size: 28; bold: true; wrap: true; caption: modelData[2] }
                }
            }
        }

        Surface {
            objectName: "pnlItem5"
            width: 888
            height: 92
            look: "row"
            visible: false

            Label { objectName: "txtVersion"; x: 20; y: 0; width: 150; height: 92; size: 26; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
            Repeater {
                model: [["pnlBtnTerms", "setting_terms"], ["pnlBtnPrivacy", "setting_privacy"], ["pnlBtnAbout", "setting_about"]]

                Button { objectName: modelData[0]; x: 180 + index * 236; y: 12; width: 224; height: 68; look: "gold"; caption: modelData[1]; size: 24 }
            }
        }
    }
}
