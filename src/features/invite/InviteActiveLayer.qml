import QtQuick
import Quorvel

// The invite-friends activity: the rules, the own id, the share and record buttons, the milestones' bar and the
// button that binds an inviter's id or leads to a table.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 1140
        height: 640
        caption: "invite_title"
        Label { objectName: "txtTime"; x: 40; y: 52; width: 600; height: 32; size: 20; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
        Surface { x: 28; y: 60; width: 660; height: 270; look: "well" }
        Label {
            objectName: "txtRules"
            x: 48
            y: 72
            width: 620
            height: 246
            size: 22
            wrap: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }
        Pressable {
            objectName: "imgBtnCopyId"
            x: 712
            y: 60
            width: 400
            height: 76

            Surface { anchors.fill: parent; look: "pill" }
            Label { x: 20; width: 150; height: parent.height; size: 24; color: Theme.muted; caption: "invite_my_id"; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "txtId"; x: 170; width: 210; height: parent.height; size: 30; bold: true; color: Theme.amount }
        }
        Button { objectName: "btnInvite"; x: 712; y: 156; width: 400; height: 76; look: "green"; caption: "invite_share" }
        Button { objectName: "btnIdOrGet"; x: 712; y: 252; width: 400; height: 76 }
        Pressable {
            objectName: "imgBtnRecrod"
            x: 948
            y: 348
            width: 164
            height: 56

            Surface { anchors.fill: parent; look: "pill" }
            Label { width: parent.width; height: parent.height; size: 22; caption: "invite_record" }
        }
        Pressable {
            objectName: "imgBtnRank"
            x: 776
            y: 348
            width: 164
            height: 56
            visible: false
        }
        Label { objectName: "txtInvited"; x: 40; y: 348; width: 600; height: 56; size: 26; bold: true; color: Theme.amount; caption: "invite_invited_count"; horizontalAlignment: Text.AlignLeft }
        Surface { x: 28; y: 412; width: parent.width - 56; height: 200; look: "well" }
        // The bar runs through the middle of the track; the milestones stand on it.
        Item {
            objectName: "pnlTrack"
            x: 70
            y: 432
            width: 920
            height: 160

            ProgressBar { objectName: "barInvite"; y: 68; width: parent.width; height: 24 }
            Picture { objectName: "imgDot"; x: -16; y: 64; width: 32; height: 32; name: "rebate/dot" }
        }
    }

    Template {
        objectName: "nodeTemplate"

        Item {
            width: 150
            height: 160

            Label { objectName: "txtCount"; width: 150; height: 34; size: 22; bold: true; caption: "invite_node_friends" }
            Picture { x: 45; y: 50; width: 60; height: 60; name: "invite/node" }
            Item {
                objectName: "pnlReached"
                x: 35
                y: 40
                width: 80
                height: 80
                visible: false

                Pressable { objectName: "touchArea"; anchors.fill: parent }
                Picture { objectName: "imgGet"; x: 20; y: 20; width: 40; height: 40; name: "icon/check"; visible: false }
            }
            Label { objectName: "txtReward"; y: 124; width: 150; height: 34; size: 22; bold: true; color: Theme.amount; caption: "invite_active_intergral" }
        }
    }
}
