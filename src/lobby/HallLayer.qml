import QtQuick
import Quorvel

DesignArea {
    component Amount: Surface {
        property alias icon: art.name
        property alias button: plus.objectName

        width: 220
        height: 52
        look: "pill"

        Icon { id: art; x: 12; y: 8; size: 36 }
        Label { objectName: "txtVal"; x: 54; width: 118; height: parent.height; size: 28; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        RoundButton { id: plus; x: parent.width - 52; y: 2; width: 48; height: 48; look: "green"; icon: "icon/plus" }
    }

    Item {
        objectName: "PanelBg"
        anchors.fill: parent

        Room { objectName: "bgImg" }

        // The bars cling to the screen's edges, and their ends to its sides; the rest stays in the middle.
        Item {
            objectName: "bgTop"
            y: -Stage.marginY
            width: parent.width
            height: 98

            Surface { x: -Stage.marginX; y: -2; width: Stage.width; height: 100; look: "bar"; rimColor: Theme.faintGold; rimWidth: 2 }
            // The head's box is wider than its ring, which it centres.
            Pressable {
                objectName: "headBg"
                x: 5 - Stage.marginX
                y: -6
                width: 110
                height: 110

                Surface { x: 13; y: 13; width: 84; height: 84; radius: Theme.round }
                Item { objectName: "imgHead"; anchors.fill: parent }
                Surface { x: 13; y: 13; width: 84; height: 84; look: "ring" }
                Picture { objectName: "imgVip"; x: 17; y: 81; width: 76; height: 30; visible: false }
                Label { objectName: "txtName"; x: 107; y: 27; width: 170; height: 40; size: 28; bold: true; horizontalAlignment: Text.AlignLeft }
            }
            Amount { objectName: "coinBg"; x: 290 - Stage.marginX; y: 23; icon: "table/money_bag"; button: "btnCoin" }
            Amount { objectName: "exPointBg"; x: 530 - Stage.marginX; y: 23; icon: "icon/gem"; button: "btnExPoint" }

            // Its right end stays put when an offer is not shown.
            Row {
                x: 1264 + Stage.marginX - width
                y: 4
                spacing: 0

                IconButton { objectName: "btnPnlSVip"; icon: "table/crown"; caption: "hall_svip" }
                Pressable {
                    objectName: "btnPnlActivity"
                    width: 104
                    height: 88

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 48; name: "icon/party"; tint: parent.pressTint }
                    Label { anchors.bottom: parent.bottom; width: parent.width; height: 32; size: 20; bold: true; caption: "hall_activity" }
                    RedPoint { objectName: "imgRed"; x: 70; y: 2; visible: false }
                }
                IconButton { objectName: "btnPnlNoviceTrain"; icon: "icon/cap"; caption: "hall_novice" }
                Pressable {
                    objectName: "btnPnlSpecialActivity"
                    width: 104
                    height: 88

                    Picture { objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 48; height: 48; tint: parent.pressTint }
                    Picture { objectName: "txt"; anchors.bottom: parent.bottom; width: parent.width; height: 32 }
                }
            }
        }

        Surface {
            objectName: "bgRankLite"
            x: 24
            y: 112
            width: 284
            height: 484
            look: "plate"

            Label { y: 10; width: parent.width; height: 40; caption: "hall_wealth"; size: 28; bold: true; color: Theme.gold }
            Scroller { objectName: "lvRankLite"; x: 12; y: 58; width: 260; height: 414; columns: 3; spacing: 10 }
            Pressable { objectName: "btnOpenAll"; width: parent.width; height: 52 }
            Icon { x: parent.width - 40; y: 16; size: 26; name: "icon/right" }
        }

        Surface {
            objectName: "bgAnnouncement"
            x: 330
            y: 112
            width: 925
            height: 42
            look: "pill"

            Pressable {
                objectName: "btnSpeaker"
                x: 2
                y: -7
                width: 56
                height: 56

                Icon { anchors.centerIn: parent; size: 28; name: "icon/horn"; tint: parent.pressTint }
            }
            Item { objectName: "pnlTxt"; x: 56; y: 0; width: parent.width - 72; height: parent.height }
        }

        GameEntry {
            objectName: "btnClassic"
            topTint: "#3fd083"
            bottomTint: "#0f6b3e"
            x: 330
            y: 178
            caption: "hallView/txtClassic.png"

            Picture { x: 22; y: 78; width: 116; height: 155; name: "card/49"; rotation: -12; antialiasing: true }
            Picture { x: 78; y: 70; width: 116; height: 155; name: "card/61"; rotation: 10; antialiasing: true }
        }
        GameEntry {
            objectName: "btnTeenPatti"
            topTint: "#a35cf0"
            bottomTint: "#4a1f96"
            x: 566
            y: 178
            caption: "hallView/txtVariant.png"

            Picture { x: 52; y: 84; width: 114; height: 114; name: "table/menu/ranks" }
        }
        GameEntry {
            objectName: "btnVariantion"
            topTint: "#f59a3c"
            bottomTint: "#a8461a"
            x: 802
            y: 178
            caption: "hallView/txtHundreds.png"

            Picture { x: 52; y: 84; width: 114; height: 114; name: "icon/dice" }
        }
        GameEntry {
            objectName: "btnTexasPoker"
            topTint: "#f0605f"
            bottomTint: "#8e1b26"
            x: 1038
            y: 178
            caption: "hallView/txtTexasPoker.png"

            Picture { x: 22; y: 78; width: 116; height: 155; name: "card/33"; rotation: -12; antialiasing: true }
            Picture { x: 78; y: 70; width: 116; height: 155; name: "card/17"; rotation: 10; antialiasing: true }
        }
        Item { objectName: "btnRace"; x: 1260; y: 600 }

        Item {
            objectName: "bgBottom"
            y: 616 + Stage.marginY
            width: parent.width
            height: 104

            Surface { x: -Stage.marginX; width: Stage.width; height: 106; look: "bar"; rimColor: Theme.faintGold; rimWidth: 2 }
            Row {
                id: bottomRow

                x: 20 - Stage.marginX
                y: 8
                spacing: Stage.marginX / 3

                Pressable {
                    objectName: "btnPnlShop"
                    width: 128
                    height: 88

                    Item { objectName: "animSpot"; x: parent.width / 2; y: 27 }
                    Picture { objectName: "img"; anchors.bottom: parent.bottom; width: parent.width; height: 32; name: "hallView/txtShop.png" }
                }
                BarButton { objectName: "btnFriend"; icon: "icon/friends"; caption: "hall_friends" }
                BarButton { objectName: "btnExchange"; icon: "icon/trophy"; caption: "hall_prizes"

                    Surface {
                        objectName: "animBg"
                        x: 14
                        y: -44
                        width: 100
                        height: 40
                        look: "pill"
                        visible: false

                        // Its two captions slide in and out at its edges: the clip is the pill itself, so that a
                        // caption passes under its rim rather than stopping short of it.
                        Item {
                            objectName: "pnlItemBg"
                            width: parent.width
                            height: parent.height
                            clip: true

                            Label { objectName: "img1"; width: parent.width; height: parent.height; size: 20; bold: true; color: Theme.amount; caption: "hall_prizes_new" }
                            Icon { objectName: "img2"; y: 4; size: 32; name: "icon/gift" }
                        }
                    }
                }
                BarButton { objectName: "btnMail"; icon: "icon/mail"; caption: "hall_mail" }
                BarButton { objectName: "btnTask"; icon: "icon/clipboard"; caption: "hall_tasks" }
                BarButton { id: moreButton; objectName: "btnMore"; icon: "icon/more"; caption: "hall_more" }
            }
            Button { objectName: "btnPnlQuickStart"; x: 956 + Stage.marginX; y: 14; width: 300; height: 76; caption: "hall_quick_start"; size: 32
                Item { objectName: "animSpot"; x: 272; y: 14 }
            }
        }

        Item {
            objectName: "pnlMore"
            anchors.fill: parent
            visible: false

            FullScreen { objectName: "pnlMoreMask"; touchable: true }
            Surface {
                objectName: "bgMore"
                // Over the More button.
                x: bottomRow.x + moreButton.x - 16
                y: 300 + Stage.marginY
                width: 280
                height: 312
                look: "dialog"
                touchable: true

                Column {
                    x: 12
                    y: 12
                    spacing: 4

                    component MoreItem: Pressable {
                        property alias icon: art.name
                        property alias caption: title.caption

                        width: 256
                        height: 68

                        Surface { anchors.fill: parent; look: parent.pressed ? "purple" : "row" }
                        Icon { id: art; x: 14; y: 12; size: 44; tint: parent.pressTint }
                        Label { id: title; x: 72; width: 168; height: parent.height; size: 24; bold: true; horizontalAlignment: Text.AlignLeft }
                        RedPoint { objectName: "imgRed"; x: parent.width - 28; y: 8; visible: false }
                    }

                    MoreItem { objectName: "btnSetting"; icon: "icon/gear"; caption: "hall_settings" }
                    MoreItem { objectName: "btnFeedback"; icon: "icon/mail"; caption: "hall_feedback" }
                    MoreItem { objectName: "btnRank"; icon: "icon/medal1"; caption: "hall_ranks" }
                    MoreItem { objectName: "btnInviteActive"; icon: "icon/balloon"; caption: "hall_invite" }
                }
            }
        }

        Item {
            objectName: "pnlRank"
            anchors.fill: parent
            visible: false

            FullScreen { objectName: "pnlRankMask"; touchable: true }
            Item {
                objectName: "bgMark"
                anchors.centerIn: parent
                width: Stage.width
                height: Stage.height

                Sheet { objectName: "pnlMark"; anchors.fill: parent; color: "#660d0820"; z: 2 }
            }
            Item {
                objectName: "bg"
                x: 0
                width: 560
                height: 720

                Surface { x: -Stage.marginX - 40; y: -Stage.marginY - 40; width: parent.width + Stage.marginX + 40; height: parent.height + 2 * Stage.marginY + 80; look: "dialog" }
                // On a taller screen the list grows, and the tabs and the own place keep to the screen's edges.
                Surface { objectName: "touchBlock"; y: -Stage.marginY; width: parent.width; height: parent.height + 2 * Stage.marginY; look: "clear"; touchable: true }
                Row {
                    x: 40
                    y: 24 - Stage.marginY
                    spacing: 16

                    component RankTab: Pressable {
                        property alias picture: caption.name

                        width: 232
                        height: 64

                        Picture { objectName: "bg"; anchors.fill: parent; name: "common/white.png" }
                        Picture { id: caption; objectName: "imgTxt"; x: 8; y: 8; width: parent.width - 16; height: parent.height - 16 }
                    }

                    RankTab { objectName: "pnlBtnRank"; picture: "hallView/txtRank_1.png" }
                    RankTab { objectName: "pnlBtnRankWeek"; picture: "hallView/txtRankWeek_2.png" }
                }
                Sheet { objectName: "img2"; x: 40; y: 98 - Stage.marginY; width: 480; height: 2; color: Theme.faintGold }
                Scroller { objectName: "lvRank"; x: 30; y: 110 - Stage.marginY; width: 500; height: 500 + 2 * Stage.marginY; spacing: 8 }
                Surface {
                    objectName: "bgMyRank"
                    x: 30
                    y: 622 + Stage.marginY
                    width: 500
                    height: 74
                    look: "well"

                    Label { objectName: "txt1"; x: 20; width: 220; height: parent.height; size: 24; bold: true; color: Theme.gold; horizontalAlignment: Text.AlignLeft }
                    Label { objectName: "txt2"; x: 250; width: 230; height: parent.height; size: 24; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignRight }
                }
                Icon { objectName: "imgBack"; x: 572; y: 336; size: 48; name: "icon/left" }
            }
        }
    }

    // A place of the short list: the head alone, with its medal or its number.
    Template {
        objectName: "pnlItemRankLite"

        Item {
            width: 86
            height: 92

            Pressable {
                objectName: "headBg"
                y: 4
                width: 86
                height: 86

                HeadFrame { anchors.fill: parent }
                Picture { objectName: "imgVip"; x: 13; y: 68; width: 60; height: 24; visible: false }
            }
            Item {
                objectName: "medal"
                width: 36
                height: 36

                Surface { objectName: "placeDisc"; anchors.fill: parent; look: "purple"; radius: Theme.round; visible: false }
                Label { objectName: "txtNo"; anchors.fill: parent; size: 18; bold: true }
            }
        }
    }
    Template {
        objectName: "imgItem"

        Surface {
            width: 500
            height: 96
            look: "row"

            Label { objectName: "bitFontNo"; x: 6; width: 60; height: parent.height; size: 30; bold: true; serif: true; color: Theme.gold }
            Pressable {
                objectName: "headBg"
                x: 70
                y: 5
                width: 86
                height: 86

                HeadFrame { anchors.fill: parent }
                Picture { objectName: "imgVip"; x: 13; y: 68; width: 60; height: 24; visible: false }
                Label { objectName: "txtName"; x: 98; y: 10; width: 180; height: 66; size: 24; bold: true; horizontalAlignment: Text.AlignLeft }
            }
            Label { objectName: "txtNum"; x: 340; width: 144; height: parent.height; size: 24; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignRight }
        }
    }
}
