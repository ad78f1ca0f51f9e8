import QtQuick
import Quorvel

// The Hundreds table. Seats, cards and chips are added by code, at the points of TableCfg.
DesignArea {
    Room {}
    Picture { x: 40; y: 64; name: "hundreds/table" }
    // The marquee runs below the hands, clear of the countdown and of the chips to bet.
    Item { objectName: "marqueeLine"; x: 640; y: 576 }

    Repeater {
        model: 4

        BetArea {
            required property int index

            number: index + 1
            x: 244 + 200 * index
            y: 206
        }
    }

    RoundButton { objectName: "btnMenu"; x: 20; y: 16; icon: "icon/menu"; iconSize: 32 }
    RoundButton { objectName: "btnShop"; x: 1192; y: 16; icon: "icon/cart" }
    RoundButton {
        objectName: "btnRebate"
        x: 1112
        y: 16
        icon: "icon/gift"

        RedPoint { objectName: "imgRebateRedDot"; x: 48; visible: false }
    }
    RoundButton { objectName: "btnChat"; x: 20; y: 636; icon: "icon/chat" }
    RoundButton { objectName: "btnTrend"; x: 1111; y: 636; icon: "icon/chart" }
    RoundButton { objectName: "btnUnSeat"; x: 1191; y: 636; look: "purple"; icon: "icon/friends" }

    Surface {
        objectName: "pool"
        x: 128
        y: 18
        width: 252
        height: 72
        rimColor: Theme.gold
        radius: Theme.round

        Picture { x: 14; y: 11; width: 48; height: 48; name: "table/money_bag" }
        Label { x: 64; y: 5; width: 170; height: 28; caption: "hundreds_jackpot"; size: 18; bold: true; color: Theme.muted }
        Label { objectName: "txtPool"; x: 64; y: 28; width: 170; height: 38; size: 28; bold: true; color: Theme.amount }
    }
    Button { objectName: "btnBank"; x: 396; y: 24; width: 176; height: 60; size: 24; caption: "hundreds_apply" }

    PlayerPanel { objectName: "banker"; x: 588; y: 16; visible: false }
    Item {
        objectName: "systemDealer"
        x: 588
        y: 16
        width: 290
        height: 104

        Surface {
            objectName: "plate"
            x: 52
            y: 24
            width: 210
            height: 56
            radius: Theme.round

            Label { x: 58; width: 136; height: 56; caption: "hundreds_dealer"; size: 26; bold: true; color: Theme.amount }
        }
        HeadFrame {
            width: 104

            Picture { anchors.centerIn: parent; width: 96; height: 96; name: "game/Game_bairen_role.png" }
        }
    }
    PlayerPanel { objectName: "self"; x: 173; y: 611 }

    Item {
        objectName: "chipPanel"
        x: 490
        y: 600
        width: 600
        height: 102

        Repeater {
            model: 5

            Pressable {
                id: chip

                required property int index
                property alias face: face.name
                property alias text: value.text

                objectName: "btnChip" + (index + 1)
                width: 88
                height: 88

                Picture {
                    objectName: "glow"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    name: "effect/glow"
                    tint: Theme.amount
                }
                Picture { id: face; anchors.fill: parent; tint: chip.pressTint }
                Label { id: value; anchors.fill: parent; anchors.margins: 17; size: 22; bold: true; color: "white" }
            }
        }
    }

    Surface {
        objectName: "countDown"
        x: 604
        y: 127
        width: 72
        height: 72
        visible: false
        look: "title"

        Surface { anchors.fill: parent; anchors.margins: 7; radius: Theme.round }
        Label { objectName: "txtTime"; anchors.fill: parent; size: 32; bold: true; color: Theme.amount }
    }

    // These two lie above the chips.
    Item {
        objectName: "cardTypes"
        anchors.fill: parent
        z: 5

        Picture { objectName: "imgType0"; x: 915; y: 132; width: 170; height: 40; visible: false }
        Repeater {
            model: 4

            Item {
                required property int index

                anchors.fill: parent

                Picture { objectName: "imgType" + (index + 1); x: 255 + 200 * index + (index ? 5 : 0); y: 510; width: 170; height: 40; visible: false }
                ResultNumber { objectName: "txtMultiple" + (index + 1); x: 340 + 200 * index - width / 2; y: 262; size: 44; visible: false }
            }
        }
    }
    Surface {
        objectName: "nextRound"
        x: 440
        y: 278
        z: 5
        width: 400
        height: 76
        visible: false
        look: "toast"

        Label { x: 30; width: 260; height: 76; caption: "hundreds_next_round"; size: 30; bold: true }
        Label { objectName: "txtNext"; x: 290; width: 80; height: 76; size: 42; bold: true; color: Theme.amount }
    }

    // What comes and goes, from the lowest up.
    Item { objectName: "chips"; anchors.fill: parent; z: 4 }
    Item { objectName: "ownResults"; anchors.fill: parent; z: 5 }
    Item { objectName: "bubbles"; anchors.fill: parent; z: 50 }
    Item { objectName: "shows"; anchors.fill: parent; z: 100 }
}
