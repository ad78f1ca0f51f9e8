import QtQuick
import Quorvel

// The frame of the profile dialogs and all that they share: the head, the id, the name with its marks, the chips, the
// signature, the statistics, the transfer button, and a row of actions that each dialog fills with its own.
DesignArea {
    id: card

    property alias caption: frame.caption
    // The table's profile shows its own figures in place of the four statistics.
    property bool statistics: true
    default property alias content: frame.data

    Mask {}

    DialogFrame {
        id: frame
        width: 940
        height: 540

        Surface { x: 28; y: 46; width: 268; height: 452; look: "well" }
        HeadFrame { objectName: "imgHeadBg"; x: 72; y: 66; width: 180; touchable: true }
        Picture { objectName: "imgVip"; x: 124; y: 232; width: 76; height: 30; touchable: true }

        Item {
            objectName: "pnlId"
            x: 44
            y: 280
            width: 184
            height: 44
        }
        RoundButton { objectName: "btnCopy"; x: 232; y: 276; width: 52; icon: "icon/clipboard" }

        Surface {
            x: 44
            y: 338
            width: 240
            height: 52
            look: "pill"

            Icon { x: 10; y: 8; size: 34; name: "table/money_bag" }
            Label { objectName: "txtChips"; x: 52; y: 0; width: 178; height: 52; size: 28; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        }
        Button { objectName: "btnTransfer"; x: 52; y: 414; width: 224; height: 66; look: "green"; caption: "user_info_transfer"; size: 26 }

        // The marks follow the name.
        Row {
            objectName: "pnlName"
            x: 326
            y: 52
            height: 52
            spacing: 14

            Label { objectName: "txtName"; fitWidth: 440; height: 52; size: 34; bold: true; horizontalAlignment: Text.AlignLeft }
            // The own profile takes taps on the sex, over a target larger than the icon.
            Item {
                objectName: "btnSex"
                width: 56
                height: 52

                Picture { objectName: "imgSex"; anchors.centerIn: parent; width: 40; height: 40 }
            }
            Picture { objectName: "imgFlag"; y: 4; width: 60; height: 44 }
        }

        Surface {
            x: 320
            y: 112
            width: 592
            height: 100
            look: "field"

            Label { objectName: "txtSign"; x: 16; y: 8; width: 560; height: 84; size: 24; wrap: true; color: Theme.muted; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
        }

        Grid {
            x: 320
            y: 226
            columns: 2
            spacing: 12

            Repeater {
                model: card.statistics ? [["user_info_playcnt", "txtPlayCnt"], ["user_info_weekwin", "txtWeekWin"],
                                          ["user_info_roundwinmax", "txtRoundWinMax"], ["user_info_maxchips", "txtMaxChips"]] : []

                Surface {
                    width: 290
                    height: 92
                    look: "row"

                    Label { x: 14; y: 8; width: 262; height: 32; size: 22; color: Theme.muted; caption: modelData[0]; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: modelData[1]; x: 14; y: 42; width: 262; height: 44; size: 30; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
                }
            }
        }
    }
}
