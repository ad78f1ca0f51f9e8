import QtQuick
import Quorvel

// The VIP renewal: the membership and its gift on the left, the privileges on the right, the buy line below.
DesignArea {
    Mask {}
    DialogFrame {
        width: 960
        height: 590
        caption: "vip_renew_title"

        Surface {
            x: 30
            y: 50
            width: 420
            height: 372
            look: "well"

            HeadFrame { objectName: "headFrame"; x: 24; y: 20; width: 100 }
            Picture { objectName: "imgVip"; x: 146; y: 46; width: 114; height: 45; name: "Hall/common/icon_Vip_Title_0.png" }
            Label { objectName: "txtState"; x: 20; y: 130; width: 380; height: 70; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
            Picture { objectName: "imgGift"; x: 120; y: 202; width: 180; height: 162 }
        }
        Surface {
            x: 470
            y: 50
            width: 460
            height: 372
            look: "well"

            Label { x: 20; y: 8; width: 420; height: 40; caption: "vip_privileges"; bold: true; color: Theme.gold }
            Scroller { objectName: "lvPrivilege"; x: 14; y: 52; width: 432; height: 312; columns: 2; spacing: 10 }
        }
        Label { objectName: "txtOffer"; x: 40; y: 484; width: 440; height: 40; size: 24; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "txtPrice"; x: 40; y: 524; width: 440; height: 44; size: 32; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        Button { objectName: "btnRenew"; x: 500; y: 488; width: 200; height: 76; caption: "txt_renewal_fee"; size: 28 }
        Button { objectName: "btnUpgrade"; x: 720; y: 488; width: 210; height: 76; look: "blue"; caption: "VIP_UpdateLevel"; size: 26 }
        // Between the panels and the button it points at, clear of both.
        Picture { objectName: "imgHint"; x: 710; y: 428; width: 230; height: 54; name: "vip/hint_upgrade" }
    }
}
