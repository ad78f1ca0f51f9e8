import QtQuick
import Quorvel

// The monthly calendar: the grid of the month's sign-ins, the treasure box of the next milestone and the SVIP entry.
DesignArea {
    Mask { objectName: "Panel_mask"; touchable: true }

    DialogFrame {
        objectName: "imgBg"
        width: 1120
        height: 650
        caption: "cal_sign_title"
        Surface { x: 22; y: 48; width: 776; height: 526; look: "well" }
        Scroller {
            objectName: "sv"
            x: 30
            y: 56
            width: 760
            height: 510
            columns: 0
        }
        Surface { x: 818; y: 48; width: 280; height: 330; look: "well" }
        Label { x: 830; y: 60; width: 256; height: 34; size: 22; color: Theme.muted; caption: "cal_sign_box_title" }
        Picture {
            objectName: "imgBtnTreasure"
            x: 878
            y: 104
            width: 160
            height: 160
            name: "calendarSign/iconTreasureBox.png"
        }
        Picture {
            objectName: "imgGetTreasure"
            x: 990
            y: 210
            width: 64
            height: 64
            name: "common/icon_received_2.png"
        }
        Label { objectName: "bfontContinDay"; x: 830; y: 286; width: 256; height: 76; size: 26; bold: true; color: Theme.amount; wrap: true }
        Button {
            objectName: "btnSvip"
            x: 838
            y: 420
            width: 240
            height: 96
            look: "purple"
            caption: "cal_sign_svip_entry"
        }
        Surface {
            objectName: "imgSelect"
            // Round the cell's edge, clear of its texts.
            width: 144
            height: 146
            look: "ring"
            radius: 16
        }
    }

    Template {
        objectName: "signDayItem"

        Pressable {
            width: 144
            height: 146

            // The texts and the badge stand above today's sparkles, and the signed cover above them all.
            Picture { objectName: "bg"; anchors.fill: parent; name: "calendarSign/bgSign1.png" }
            Label { objectName: "txtDay"; z: 2; x: 8; y: 4; width: 40; height: 26; size: 18; bold: true; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Picture { objectName: "icon"; x: 40; y: 16; width: 64; height: 64; name: "icon/coin" }
            Surface {
                objectName: "bgTitle"
                z: 2
                x: 70
                y: -8
                width: 80
                height: 30
                look: "red"

                Label { objectName: "bfontSvip"; anchors.fill: parent; size: 18; bold: true; color: "white" }
            }
            Label { objectName: "txtNum1"; z: 2; x: 4; y: 100; width: 136; height: 34; size: 22; bold: true; color: Theme.amount }
            Label { objectName: "txtNum3"; z: 2; x: 38; y: 76; width: 102; height: 28; size: 18; bold: true; color: Theme.good }
            Label { objectName: "txtNum2"; z: 2; x: 4; y: 108; width: 136; height: 30; size: 20; bold: true; color: Theme.amount }
        }
    }
}
