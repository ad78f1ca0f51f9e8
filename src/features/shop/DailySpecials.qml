import QtQuick
import Quorvel

// The daily special: a discount, a description, the chips and the price.
DesignArea {
    Mask { touchable: true }
    DialogFrame {
        width: 760
        height: 480
        caption: "daily_title"

        Surface {
            x: 40
            y: 60
            width: 200
            height: 200
            // A round disc of the red look's colours: the buttons' shine would stand off its circle.
            look: "redPoint"
            topColor: "#f0605f"
            bottomColor: "#a5222c"
            rimColor: "#ff9f9b"
            radius: 100

            Label { objectName: "txtDiscount"; x: 10; y: 40; width: 180; height: 80; size: 56; bold: true; color: "white"; visible: false }
            Label { x: 10; y: 120; width: 180; height: 40; size: 26; bold: true; color: "white"; caption: "daily_off" }
        }
        Label { objectName: "txtDesc"; x: 270; y: 60; width: 450; height: 60; size: 28; bold: true; visible: false }
        Label { objectName: "txtChips"; x: 270; y: 130; width: 450; height: 80; size: 48; bold: true; color: Theme.amount; visible: false }
        Label { objectName: "txtPrice"; x: 270; y: 220; width: 450; height: 60; size: 32; visible: false }
        Button { objectName: "btnBuy"; x: 250; y: 350; width: 260; height: 84; look: "green"; caption: "daily_buy" }
    }
}
