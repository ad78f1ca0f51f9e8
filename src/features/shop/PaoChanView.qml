import QtQuick
import Quorvel

// The bankruptcy relief: what the server grants, and the claim.
DesignArea {
    Mask {}
    DialogFrame {
        width: 720
        height: 420
        caption: "pochan_title"

        Surface {
            x: 40
            y: 56
            width: 640
            height: 220
            look: "well"

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 80; name: "icon/gift" }
            Label { objectName: "txtDesc"; x: 20; y: 110; width: 600; size: 26; wrap: true }
        }
        Button { objectName: "btnSure"; x: 230; y: 306; width: 260; height: 84; look: "green"; caption: "pochan_sure" }
    }
}
