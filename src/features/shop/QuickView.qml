import QtQuick
import Quorvel

// One chip product for a player who has run short.
DesignArea {
    Mask {}
    DialogFrame {
        width: 660
        height: 440
        caption: "quick_title"

        Surface {
            x: 40
            y: 56
            width: 580
            height: 230
            look: "well"

            Icon { x: 30; y: 45; size: 140; name: "table/money_bag" }
            Label { x: 200; y: 30; width: 350; height: 40; size: 24; caption: "quick_chips"; color: Theme.muted }
            Label { objectName: "txtChips"; x: 200; y: 72; width: 350; height: 60; size: 44; bold: true; color: Theme.amount }
            Label { objectName: "txtPrice"; x: 200; y: 150; width: 200; height: 50; size: 36; bold: true; horizontalAlignment: Text.AlignRight }
            Label { objectName: "txtUnit"; x: 412; y: 150; width: 138; height: 50; size: 28; caption: "quick_price_thb"; horizontalAlignment: Text.AlignLeft }
        }
        Button { objectName: "btnBuy"; x: 200; y: 320; width: 260; height: 84; look: "green"; caption: "quick_buy" }
    }
}
