import QtQuick
import Quorvel

// The VIP upgrade: the player's head and badge above a page for each level on offer, turned by the arrows.
DesignArea {
    Mask {}
    DialogFrame {
        width: 960
        height: 600
        caption: "VIP_UpdateLevel"

        HeadFrame { objectName: "headFrame"; x: 40; y: 40; width: 110 }
        Picture { objectName: "imgVip"; x: 166; y: 72; width: 114; height: 45; name: "Hall/common/icon_Vip_Title_0.png" }

        Scroller { objectName: "pvOffers"; x: 90; y: 160; width: 780; height: 320; paged: true; turnDistance: 30 }
        RoundButton { objectName: "btnLeft"; x: 16; y: 288; width: 64; look: "purple"; icon: "icon/left" }
        RoundButton { objectName: "btnRight"; x: 880; y: 288; width: 64; look: "purple"; icon: "icon/right" }

        Label { objectName: "txtOffer"; x: 40; y: 494; width: 440; height: 40; size: 24; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "txtPrice"; x: 40; y: 532; width: 440; height: 44; size: 32; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        Button { objectName: "btnBuy"; x: 680; y: 496; width: 240; height: 76; caption: "vip_buy"; size: 30 }

        Template {
            objectName: "page"

            Item {
                width: 780
                height: 320

                Surface {
                    width: 260
                    height: 320
                    look: "well"

                    Picture { objectName: "imgGift"; x: 30; y: 20; width: 200; height: 180 }
                    Label { objectName: "txtLevel"; x: 10; y: 220; width: 240; height: 56; size: 30; bold: true; color: Theme.gold }
                }
                Surface {
                    x: 280
                    width: 500
                    height: 320
                    look: "well"

                    Scroller { objectName: "lvPrivilege"; x: 24; y: 14; width: 452; height: 292; columns: 2; spacing: 10 }
                }
            }
        }
    }
}
