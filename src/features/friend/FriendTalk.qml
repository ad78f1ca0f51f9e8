import QtQuick
import Quorvel

// The chat with one friend: the friend's bubbles on the left, the player's own on the right.
DesignArea {
    component Bubble: Item {
        property bool own: false

        width: 820
        height: 96

        HeadFrame { objectName: "Image_icon"; x: parent.own ? parent.width - 92 : 8; y: 6; width: 84 }
        Surface {
            objectName: "Image_text_bg"
            x: parent.own ? parent.width - 104 - width : 104
            y: 18
            width: 120
            height: 58
            look: parent.own ? "purple" : "plate"

            Label { objectName: "Text_text"; x: 10; y: 5; width: parent.width - 16; height: parent.height - 10; size: 20; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter }
            Icon { objectName: "Image_add"; x: parent.parent.own ? parent.width - 4 : -14; y: 16; name: "icon/right"; size: 18; visible: false }
        }
    }

    Mask {}

    DialogFrame {
        objectName: "Panel_bg"
        width: 900
        height: 620
        closable: false

        CloseButton { objectName: "Button_close"; x: parent.width - 40; y: -18; z: 10 }
        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: 320
            height: 62
            look: "title"

            Label { objectName: "Text_name"; anchors.fill: parent; anchors.margins: 8; size: 28; bold: true; color: Theme.goldInk; fitWidth: 300 }
        }

        Surface {
            x: 28
            y: 50
            width: parent.width - 56
            height: 460
            look: "well"
            clip: true

            Scroller { objectName: "ListView_talk"; anchors.fill: parent; anchors.margins: 8; spacing: 6 }
        }
        EditBox { objectName: "TextField_send"; x: 28; y: 528; width: 680; height: 68; limit: 200; placeholderCaption: "friends_say_something" }
        Button { objectName: "Button_send"; x: 724; y: 524; width: 148; height: 76; look: "green"; caption: "friends_send" }
    }

    // Measures a line on one row, as wide as it runs.
    Label { objectName: "measure"; visible: false; size: 20 }

    Template { objectName: "Panel_other"; Bubble {} }
}
