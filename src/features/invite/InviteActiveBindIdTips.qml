import QtQuick
import Quorvel

// Where a newcomer enters his inviter's id. The edit box's own text is never shown: a label shows the id.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 760
        height: 440
        caption: "invite_bind_title"
        Label { objectName: "txtDes"; x: 50; y: 62; width: 660; height: 100; size: 24; wrap: true }
        Item {
            x: 130
            y: 180
            width: 500
            height: 76

            Surface { anchors.fill: parent; look: "field" }
            EditBox { objectName: "editId"; anchors.fill: parent; size: 28; color: "transparent" }
            Label { objectName: "txtIdShown"; x: 20; width: 460; height: parent.height; size: 30; bold: true; color: Theme.amount }
            Label { objectName: "txtPlaceholder"; x: 20; width: 460; height: parent.height; size: 26; color: Theme.muted; caption: "invite_bind_placeholder" }
        }
        Button { objectName: "btnOk"; x: 260; y: 300; width: 240; height: 76; caption: "txt_confirm" }
    }
}
