import QtQuick
import Quorvel

// The nine-seat hold'em table. Seats, cards, chips and buttons are added by code, at the points of TableCfg.
DesignArea {
    Room {}
    Picture { x: 40; y: 96; width: 1200; height: 560; name: "table/felt" }

    Picture { objectName: "dealer"; width: 84; height: 84; name: "game/Game_bairen_role.png" }

    Surface {
        objectName: "potPlate"
        x: 530
        y: 188
        width: 220
        height: 54
        look: "well"
        radius: Theme.round

        Picture { x: 14; y: 9; width: 36; height: 36; name: "table/money_bag" }
        Label { objectName: "txtPot"; x: 58; y: 3; width: 150; height: 48; size: 30; bold: true; color: Theme.amount; text: "0" }
    }
    // Between the pot and the dealer: at the centre of the felt the turn light swept across it and the winning hand's
    // plate lay on it.
    Label { objectName: "txtDeskInfo"; x: 340; y: 154; width: 600; height: 32; size: 22; color: Theme.muted }
    Label {
        objectName: "txtWait"
        x: 340
        y: 646
        width: 600
        height: 48
        caption: "wait_for_the_next_hand"
        size: 26
        bold: true
        color: Theme.text
        visible: false
    }

    RoundButton { objectName: "btnMenu"; x: 20; y: 16; icon: "icon/menu"; iconSize: 32 }
    RoundButton { objectName: "btnShop"; x: 1192; y: 16; icon: "icon/cart" }
    RoundButton { objectName: "btnChat"; x: 20; y: 636; icon: "icon/chat" }
}
