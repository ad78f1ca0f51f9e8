import QtQuick
import Quorvel

// One of the tutorial's tips: a note on a plate with a bulb, whose words the code names.
Item {
    width: 440
    height: 150

    Surface {
        anchors.fill: parent
        look: "toast"

        Glyph { x: 18; y: 46; size: 52; glyph: "💡" }
        Label { objectName: "Label_title"; x: 84; y: 12; width: parent.width - 104; height: 34; size: 24; bold: true; color: Theme.amount }
        Label { objectName: "Label_tip"; x: 84; y: 46; width: parent.width - 104; height: parent.height - 58; size: 22; wrap: true }
    }
}
