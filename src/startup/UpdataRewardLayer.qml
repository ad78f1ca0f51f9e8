import QtQuick
import Quorvel

DesignArea {
    Mask {}

    DialogFrame {
        objectName: "Panel_bg"
        width: 620
        height: 480
        caption: "title_update_reward"
        closable: false

        Picture { objectName: "Image_guang"; x: 160; y: 72; width: 300; height: 300; name: "effect/rays"; tint: Theme.amount }
        Label { objectName: "Text_des"; x: 30; y: 54; width: 560; height: 44; size: 26; caption: "update_thanks" }
        Icon { x: 240; y: 142; size: 140; name: "table/money_bag" }
        Label { objectName: "Text_num"; x: 30; y: 298; width: 560; height: 60; size: 44; bold: true; color: Theme.amount }
        Button { objectName: "Button_sure"; x: 170; y: 378; width: 280; caption: "txt_confirm" }
    }
}
