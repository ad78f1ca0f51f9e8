import QtQuick
import Quorvel

// The points earned by inviting: the total and each event, newest first.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        width: 900
        height: 600
        caption: "invite_record"
        Label { x: 40; y: 56; width: 300; height: 44; size: 24; color: Theme.muted; caption: "invite_record_total"; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "txtTotal"; x: 340; y: 56; width: 300; height: 44; size: 30; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
        Surface { x: 28; y: 110; width: parent.width - 56; height: 460; look: "well" }
        Scroller {
            objectName: "lvRecord"
            x: 36
            y: 118
            width: parent.width - 72
            height: 444
            spacing: 6
        }
        Label { objectName: "txtNoRecord"; x: 40; y: 300; width: 820; height: 50; size: 26; color: Theme.muted; caption: "invite_record_none" }

        Template {
            objectName: "rowRecord"

            Item {
                width: 828
                height: 64

                Surface { anchors.fill: parent; look: "row" }
                Label { objectName: "txtContent"; x: 16; y: 14; width: 512; height: 36; size: 24; wrap: true; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
                Label { objectName: "txtTime"; x: 540; y: 14; width: 190; height: 36; size: 20; color: Theme.muted }
                Label { objectName: "txtScore"; x: 730; y: 14; width: 90; height: 36; size: 24; bold: true; color: Theme.amount }
            }
        }
    }
    // Measures the rows' texts.
    Label { objectName: "measure"; visible: false; size: 24; wrap: true }
}
