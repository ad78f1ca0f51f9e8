import QtQuick
import Quorvel

// The pool's winner, and below it what the pool paid to the own player.
Item {
    width: 520
    height: 250

    Surface {
        y: 58
        width: 520
        height: 140
        look: "dialog"

        HeadFrame { x: 24; y: 18; width: 104 }
        Label { objectName: "txtName"; x: 144; y: 12; width: 352; height: 44; size: 28; bold: true }
        Label { objectName: "txtWin"; x: 70; y: 40; width: 500; height: 104; size: 80; bold: true; color: Theme.amount }
    }
    Surface {
        objectName: "strip"
        x: 30
        y: 212
        width: 460
        height: 60
        look: "title"

        Label { x: 24; width: 190; height: 60; caption: "hundreds_your_prize"; size: 26; bold: true; color: Theme.goldInk }
        Label { objectName: "txtPrize"; x: 214; width: 222; height: 60; size: 32; bold: true; color: Theme.goldInk }
    }
}
