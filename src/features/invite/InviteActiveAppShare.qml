import QtQuick
import Quorvel

// The three ways to send an invitation.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 760
        height: 380
        caption: "invite_share"
        Label { x: 40; y: 60; width: 680; height: 60; size: 24; wrap: true; caption: "invite_share_tip" }
        Button { objectName: "btnFB"; x: 40; y: 170; width: 210; height: 120; look: "blue"; text: "Facebook" }
        Button { objectName: "btnFBM"; x: 275; y: 170; width: 210; height: 120; look: "purple"; text: "Messenger" }
        Button { objectName: "btnLine"; x: 510; y: 170; width: 210; height: 120; look: "green"; text: "LINE" }
    }
}
