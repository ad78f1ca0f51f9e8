import QtQuick
import Quorvel

// The VIP login reward: today's chips and how they add up, and the button that collects them.
DesignArea {
    Mask {}
    DialogFrame {
        width: 640
        height: 470
        caption: "vip_login_title"
        closable: false

        Picture { x: 230; y: 44; width: 180; height: 150; name: "vip/login_chest" }
        Label { objectName: "txtGold"; x: 40; y: 196; width: 560; height: 56; size: 40; bold: true; color: Theme.amount }
        Surface {
            x: 60
            y: 262
            width: 520
            height: 96
            look: "well"

            Label { x: 20; y: 6; width: 300; height: 40; size: 22; caption: "vip_login_daily"; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "txtLoginGold"; x: 320; y: 6; width: 180; height: 40; size: 24; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignRight }
            Label { x: 20; y: 50; width: 300; height: 40; size: 22; caption: "vip_login_svip"; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "txtAddGold"; x: 320; y: 50; width: 180; height: 40; size: 24; bold: true; color: Theme.amount; horizontalAlignment: Text.AlignRight }
        }
        Button { objectName: "btnOk"; x: 200; y: 374; width: 240; height: 76; caption: "vip_login_claim"; size: 30 }
    }
}
