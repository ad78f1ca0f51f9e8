import QtQuick
import Quorvel

// The SVIP daily award: the ladder of levels on two bars, each with its daily chips, and the claim.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "imgBg"
        width: 1040
        height: 600
        caption: "cal_sign_svip_title"
        Surface {
            objectName: "imgProgBg1"
            x: 110
            y: 176
            width: 820
            height: 30
            look: "pill"

            ProgressBar { objectName: "bar"; x: 9; y: 7; width: parent.width - 18; height: 16 }
        }
        Surface {
            objectName: "imgProgBg2"
            x: 110
            y: 372
            width: 820
            height: 30
            look: "pill"

            ProgressBar { objectName: "bar"; x: 9; y: 7; width: parent.width - 18; height: 16 }
        }
        Surface {
            objectName: "pnlClaim"
            x: 30
            y: 494
            width: 560
            height: 80
            look: "well"
        }
        Button {
            objectName: "btnGetSvipInfo"
            x: 610
            y: 498
            width: 190
            height: 72
            look: "blue"
            caption: "cal_sign_svip_info"
        }
        Button {
            objectName: "btnGetReward"
            x: 816
            y: 498
            width: 196
            height: 72
            caption: "txt_receive"
        }
    }

    Template {
        objectName: "iconRewardOpen"

        Item {
            width: 132
            height: 164

            // The level and the chips stand above the ring, and the taken cover above them all.
            Surface { anchors.fill: parent; look: "plate" }
            Label { objectName: "bitFontSvip"; z: 2; x: 4; y: 6; width: 124; height: 30; size: 22; bold: true; color: Theme.amount }
            Picture { objectName: "icon"; x: 31; y: 40; width: 70; height: 70; name: "table/crown" }
            Label { objectName: "txtNum"; z: 2; x: 4; y: 120; width: 124; height: 32; size: 20; bold: true; color: "white" }
            Item { objectName: "pnlAnim"; anchors.centerIn: parent; width: 1; height: 1 }
        }
    }
    Template {
        objectName: "iconRewardClose"

        Item {
            width: 132
            height: 164

            // Solid under its shade, so that the bar behind it does not show through.
            Surface { anchors.fill: parent; look: "plate" }
            Surface { anchors.fill: parent; look: "well" }
            Label { objectName: "bitFontSvip"; x: 4; y: 6; width: 124; height: 30; size: 22; bold: true; color: Theme.muted }
            Picture { objectName: "icon"; x: 31; y: 40; width: 70; height: 70; name: "table/crown"; opacity: 0.6 }
            Label { objectName: "txtNum"; x: 4; y: 120; width: 124; height: 32; size: 20; bold: true; color: Theme.muted }
        }
    }
}
