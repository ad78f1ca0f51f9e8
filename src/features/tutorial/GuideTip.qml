import QtQuick
import Quorvel

// One of the tutorial's tips: a note on a plate with a bulb, whose words the code names.
Item {
    width: 370
    height: 128

    Surface {
        anchors.fill: parent
        look: "toast"

        Glyph { x: 12; y: 40; size: 46; glyph: "💡" }
        Label { objectName: "Label_title"; x: 66; y: 8; width: parent.width - 80; height: 32; size: 22; bold: true; color: Theme.amount }
        Label { objectName: "Label_tip"; x: 66; y: 40; width: parent.width - 80; height: parent.height - 48; size: 20; wrap: true }
    }
}
