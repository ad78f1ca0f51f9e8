import QtQuick
import Quorvel

// The shop: coins, props and VIP by tab; the coin tab is the channel list when the extra pay channels are on.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1210
        height: 660
        caption: "shop_title"

        Tab { objectName: "btnCoin"; x: 30; y: 40; width: 200; height: 64; caption: "shop_tab_coin" }
        Tab { objectName: "btnTool"; x: 246; y: 40; width: 200; height: 64; caption: "shop_tab_tool" }
        Tab { objectName: "btnVip"; x: 462; y: 40; width: 200; height: 64; caption: "shop_tab_vip" }

        Surface {
            objectName: "svipTip"
            x: 690
            y: 48
            width: 150
            height: 48
            look: "pill"

            Label { anchors.fill: parent; anchors.margins: 6; size: 20; caption: "shop_svip_tip"; color: Theme.gold }
        }
        IconButton {
            objectName: "btnSvip"
            x: 846
            y: 26
            width: 104
            icon: "table/crown"

            Label { objectName: "txtSvipLv"; anchors.bottom: parent.bottom; width: parent.width; height: 32; size: 20; bold: true; color: Theme.amount }
        }
        Pressable {
            objectName: "btnWebPay"
            x: 956
            y: 26
            width: 104
            height: 88

            Picture { objectName: "imgWebPay"; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 52; height: 52; name: "icon/globe" }
            Label { anchors.bottom: parent.bottom; width: parent.width; height: 32; size: 20; bold: true; caption: "shop_web_pay" }
        }
        IconButton { objectName: "btnRecord"; x: 1066; y: 26; width: 110; icon: "icon/scroll"; caption: "shop_history" }

        Item {
            x: 30
            y: 120
            width: 1150
            height: 514

            Surface {
                objectName: "pnlGoods"
                anchors.fill: parent
                look: "well"

                Scroller { objectName: "lvGoods"; anchors.fill: parent; horizontal: true; padding: 16; spacing: 16 }
            }

            Item {
                objectName: "pnlThird"
                anchors.fill: parent

                Surface {
                    width: 300
                    height: 514
                    look: "well"

                    Scroller { objectName: "lvChannels"; anchors.fill: parent; padding: 8; spacing: 8 }
                }
                Surface {
                    x: 316
                    width: 834
                    height: 514
                    look: "well"
                }
                Scroller { objectName: "lvThirdGoods"; x: 339; y: 6; width: 788; height: 400 }
                Item {
                    objectName: "pnlCard"
                    x: 316
                    y: 320
                    width: 834
                    height: 194

                    Label { x: 24; y: 10; width: 786; height: 40; size: 22; caption: "shop_card_note"; color: Theme.muted }
                    Surface {
                        x: 24
                        y: 60
                        width: 520
                        height: 72
                        look: "field"

                        EditBox { objectName: "txtCode"; x: 16; y: 8; width: 488; height: 56; size: 28; numeric: false }
                    }
                    Button { objectName: "btnCharge"; x: 570; y: 56; width: 240; height: 80; look: "green"; caption: "shop_charge" }
                }
            }

            Item {
                objectName: "pnlVip"
                anchors.fill: parent

                Surface { anchors.fill: parent; look: "well" }
                IconButton { objectName: "btnLeft"; x: 12; y: 170; width: 80; icon: "icon/left" }
                Scroller { objectName: "pvVip"; x: 100; y: 10; width: 950; height: 400; paged: true; turnDistance: 30 }
                IconButton { objectName: "btnRight"; x: 1058; y: 170; width: 80; icon: "icon/right" }
                Button { objectName: "btnBuyVip"; x: 435; y: 420; width: 280; height: 80; look: "green" }
                Button { objectName: "btnUpgrade"; width: 220; height: 64; look: "blue"; size: 24; caption: "VIP_UpdateLevel" }
            }
        }

        Template {
            objectName: "goodsCell"

            Surface {
                width: 262
                height: 482
                look: "plate"

                Picture { objectName: "imgGoods"; x: 56; y: 24; width: 150; height: 150; name: "table/money_bag" }
                Label { objectName: "txtChips"; x: 10; y: 186; width: 242; height: 48; size: 32; bold: true; color: Theme.amount }
                Label { objectName: "txtDesc"; x: 14; y: 240; width: 234; height: 110; size: 22; wrap: true; color: Theme.muted }
                Button {
                    objectName: "btnBuy"
                    x: 21
                    y: 370
                    width: 220
                    height: 92
                    look: "green"

                    Label { objectName: "txtPrice"; x: 8; y: 4; width: 204; height: 84; size: 28; bold: true; wrap: true; color: "white" }
                }
            }
        }
        Template {
            objectName: "channelEntry"

            Tab {
                width: 284
                height: 70
                size: 24

                Icon { objectName: "arrow"; x: 238; y: 17; size: 36; name: "icon/right" }
            }
        }
        Template {
            objectName: "operators"

            Column {
                width: 284
                spacing: 6
                leftPadding: 34

                Tab { objectName: "btnAis"; width: 250; height: 58; size: 22; text: "AIS" }
                Tab { objectName: "btnTrue"; width: 250; height: 58; size: 22; text: "TRUE" }
                Tab { objectName: "btnDtac"; width: 250; height: 58; size: 22; text: "DTAC" }
            }
        }
        Template {
            objectName: "thirdCell"

            Surface {
                width: 788
                height: 100
                look: "row"

                Picture { objectName: "imgGoods"; x: 16; y: 10; width: 80; height: 80; name: "table/money_bag" }
                Label { objectName: "txtChips"; x: 110; y: 8; width: 330; height: 48; size: 30; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
                Label { objectName: "txtDesc"; x: 110; y: 56; width: 400; height: 36; size: 22; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
                Button {
                    objectName: "btnBuy"
                    x: 560
                    y: 8
                    width: 210
                    height: 84
                    look: "green"

                    Label { objectName: "txtPrice"; x: 8; y: 4; width: 194; height: 76; size: 24; bold: true; wrap: true; color: "white" }
                }
            }
        }
        Template {
            objectName: "vipPage"

            Item {
                width: 950
                height: 400

                Picture { objectName: "imgGift"; x: 30; y: 60; width: 220; height: 220 }
                Label { objectName: "txtTier"; x: 20; y: 300; width: 240; height: 50; size: 32; bold: true; color: Theme.gold }
                Column {
                    x: 330
                    y: 20
                    spacing: 14

                    Label { objectName: "txtPrivilege1"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txtPrivilege2"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txtPrivilege3"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txtPrivilege4"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                }
                Column {
                    x: 680
                    y: 20
                    spacing: 14

                    Label { objectName: "txtPrivilege5"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txtPrivilege6"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txtPrivilege7"; width: 216; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
                }
                // Under the right column, clear of the left one, whose lines wrap down to its height.
                Item { objectName: "upgradePlace"; x: 790; y: 300 }
            }
        }
    }
}
