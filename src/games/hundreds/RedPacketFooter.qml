import QtQuick
import Quorvel

// The red packet's place in the chat panel.
Surface {
    y: 4
    width: 562
    height: 152
    look: "well"

    Item { objectName: "description"; y: 4; width: 562; height: 80 }
    Button { objectName: "btnRedPacket"; x: 141; y: 86; width: 280; height: 58; look: "red"; size: 26; caption: "hundreds_red_packet" }
    Icon { x: 85; y: 91; name: "icon/red_packet" }
    Icon { x: 429; y: 91; name: "icon/red_packet" }
}
