import QtQuick
import Quorvel

// The mailbox: private mail and notices on two tabs, with claim-all and delete-all under the mail.
DesignArea {
    component SwitchTab: Pressable {
        property alias caption: title.caption
        property bool chosen: false

        width: 260
        height: 64

        Surface { anchors.fill: parent; look: "well"; radius: 16 }
        Surface { objectName: "front"; anchors.fill: parent; visible: parent.chosen; look: "purple"; radius: 16 }
        Label { id: title; objectName: "txt"; anchors.fill: parent; anchors.margins: 8; size: 26; bold: true; color: parent.chosen ? "#ffdccb" : "#844648" }
        RedPoint { objectName: "imgRed" }
    }

    Sheet {
        objectName: "Panel_2"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: Theme.shade
        touchable: true
    }

    DialogFrame {
        objectName: "bg1"
        width: 900
        height: 600
        caption: "email_title"
        closable: false

        CloseButton { objectName: "close"; x: parent.width - 40; y: -18; z: 10 }

        Row {
            objectName: "tabs"
            x: 40
            y: 50
            spacing: 16

            SwitchTab { objectName: "imgBtnSwitchLeft"; caption: "email_private"; chosen: true }
            SwitchTab { objectName: "imgBtnSwitchRight"; caption: "email_system" }
        }

        Surface {
            id: well
            x: 28
            y: 126
            width: parent.width - 56
            height: 350
            look: "well"

            Scroller { objectName: "ListView_mail"; anchors.fill: parent; anchors.margins: 10; spacing: 8 }
            Scroller { objectName: "ListView_notice"; anchors.fill: parent; anchors.margins: 10; spacing: 8 }
            Label { objectName: "Text_des"; anchors.fill: parent; size: 26; color: Theme.muted }
        }

        Button { objectName: "getAllbtn"; x: 170; y: 496; width: 250; caption: "email_receive_all" }
        Button { objectName: "deletAllBtn"; x: 480; y: 496; width: 250; caption: "email_delete_all" }
    }

    // Measures a notice's text at the row's width.
    Label { objectName: "measure"; visible: false; width: 640; size: 22; wrap: true }

    Template {
        objectName: "Panel_item"

        Pressable {
            width: 820
            height: 84

            Surface { anchors.fill: parent; look: parent.pressed ? "purple" : "row" }
            Icon { objectName: "Image_icon"; x: 16; y: 14; name: "icon/mail"; size: 40 }
            RedPoint { objectName: "Image_tip"; x: 56; y: 8 }
            Label { objectName: "Text_des"; x: 90; width: 520; height: parent.height; size: 26; horizontalAlignment: Text.AlignLeft; fitWidth: 520 }
            Icon { objectName: "Image_gift"; x: 640; y: 16; name: "icon/gift"; size: 40 }
            Label { objectName: "Text_time"; x: 700; width: 100; height: parent.height; size: 22; color: Theme.muted }
        }
    }
    Template {
        objectName: "Panel_itemgong"

        Item {
            width: 820
            height: 96

            Surface { objectName: "bg"; width: parent.width; height: parent.height; look: "row" }
            Icon { objectName: "Image_title"; x: 16; y: parent.height / 2 - 22; name: "icon/horn"; size: 38 }
            Label { objectName: "Text_des"; x: 76; y: 10; width: 640; height: parent.height - 20; size: 22; wrap: true; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "Text_time"; x: 720; y: parent.height / 2 - 20; width: 90; height: 40; size: 22; color: Theme.muted }
        }
    }
}
