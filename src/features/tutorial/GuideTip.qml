import QtQuick
import Quorvel

// One of the tutorial's tips: a note on a plate with a bulb, whose words the code names. Narrow enough to stand
// between the seats and the pot wherever a step puts it.
Item {
    width: 272
    height: 140

    Surface {
        anchors.fill: parent
        look: "toast"

        Icon { x: 10; y: 46; size: 40; name: "icon/bulb" }
        Label { objectName: "Label_title"; x: 56; y: 8; width: parent.width - 66; height: 32; size: 22; bold: true; color: Theme.amount }
        Label { objectName: "Label_tip"; x: 56; y: 40; width: parent.width - 66; height: parent.height - 46; size: 20; wrap: true }
    }
}
