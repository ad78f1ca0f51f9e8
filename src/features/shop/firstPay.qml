import QtQuick
import Quorvel

// The first-purchase offer.
DesignArea {
    Mask {}
    DialogFrame {
        width: 760
        height: 480
        caption: "first_pay_title"

        Icon { x: 40; y: 70; size: 170; name: "icon/gift" }
        Label { objectName: "txtMain"; x: 250; y: 60; width: 470; height: 120; size: 34; bold: true; wrap: true; color: Theme.amount; caption: "first_pay_main" }
        Label { objectName: "txtLine1"; x: 250; y: 200; width: 470; height: 50; size: 26; caption: "first_pay_line1" }
        Label { objectName: "txtLine2"; x: 250; y: 256; width: 470; height: 50; size: 24; color: Theme.muted; caption: "first_pay_line2" }
        Button { objectName: "btnBuy"; x: 250; y: 350; width: 260; height: 84; look: "gold"; caption: "first_pay_buy" }
    }
}
