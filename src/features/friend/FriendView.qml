import QtQuick
import Quorvel

// The friends dialog: the friend list, and the recent and recommended players, as cards three to a row.
DesignArea {
    component SwitchTab: Pressable {
        property alias caption: title.caption

        width: 250
        height: 64

        Surface { anchors.fill: parent; look: "well"; radius: 16 }
        Surface { objectName: "front"; anchors.fill: parent; look: "purple"; radius: 16 }
        Label { id: title; objectName: "txt"; anchors.fill: parent; anchors.margins: 8; size: 26; bold: true }
        RedPoint { objectName: "imgRed" }
    }
    component SubTab: Pressable {
        property alias caption: title.caption
        property alias picture: plate.name

        width: 200
        height: 56

        Picture { id: plate; objectName: "bg"; anchors.fill: parent }
        Label { id: title; anchors.fill: parent; anchors.margins: 6; size: 22; bold: true }
    }

    Sheet {
        objectName: "Panel_bg"
        anchors.centerIn: parent
        width: Stage.width + 2
        height: Stage.height + 2
        color: Theme.shade
        touchable: true
    }

    DialogFrame {
        width: 1060
        height: 640
        caption: "friends_title"
        closable: false

        CloseButton { objectName: "Button_close"; x: parent.width - 40; y: -18; z: 10 }

        Row {
            x: 36
            y: 44
            spacing: 14

            SwitchTab { objectName: "imgBtnSwitchLeft"; caption: "friends_tab_friends" }
            SwitchTab { objectName: "imgBtnSwitchRight"; caption: "friends_tab_players" }
        }

        Surface {
            objectName: "sp_search"
            x: 600
            y: 44
            width: 330
            height: 64
            look: "field"

            Icon { x: 12; y: 14; name: "icon/search"; size: 28 }
            EditBox { objectName: "TextField_search"; x: 50; width: 276; height: 64; limit: 32; placeholderCaption: "friends_search_hint" }
        }
        Button { objectName: "Button_huan"; x: 940; y: 44; width: 90; height: 64; look: "green"; caption: "friends_refresh"; size: 22 }

        Item {
            objectName: "Panel_friend"
            x: 28
            y: 120
            width: parent.width - 56
            height: 496

            Label { objectName: "Text_friend_des"; x: 8; width: 400; height: 40; size: 22; color: Theme.amount; horizontalAlignment: Text.AlignLeft }
            // From the header's end to the list's right edge, so that the note reads whole in both languages.
            Item {
                objectName: "pnlTxtLimit"
                x: 416
                width: parent.width - 416 - 8
                height: 40
                clip: true

                Label { objectName: "txtLimit1"; height: 40; size: 20; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
                Label { objectName: "txtLimit2"; height: 40; size: 20; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            }
            Surface {
                y: 44
                width: parent.width
                height: parent.height - 44
                look: "well"

                Scroller { objectName: "ScrollView_friend"; anchors.fill: parent; anchors.margins: 8; spacing: 10 }
            }
        }

        Item {
            objectName: "Panel_jinqi"
            x: 28
            y: 120
            width: parent.width - 56
            height: 496

            Row {
                spacing: 10

                SubTab { objectName: "Panel_gamed"; caption: "friends_recent"; picture: "common/btn_select_1.png" }
                SubTab { objectName: "Panel_mosheng"; caption: "friends_recommended"; picture: "common/btn_select_2.png" }
            }
            Label { objectName: "Text_jinqi_des"; x: 440; width: 560; height: 56; size: 22; color: Theme.amount; horizontalAlignment: Text.AlignRight }
            Surface {
                y: 64
                width: parent.width
                height: parent.height - 64
                look: "well"

                Scroller { objectName: "ScrollView_haoyou"; anchors.fill: parent; anchors.margins: 8; spacing: 10 }
            }
        }

        Label { objectName: "Text_des"; x: 28; y: 240; width: parent.width - 56; height: 200; size: 26; color: Theme.muted; wrap: true }
    }

    component Card: Surface {
        width: 318
        height: 150
        look: "row"

        HeadFrame { objectName: "Image_icon"; x: 12; y: 20; width: 110; touchable: true }
        Sheet { objectName: "Image_icon_grey"; x: 12; y: 20; width: 110; height: 110; color: "#99000000"; radius: 55 }
        Picture { objectName: "Image_vip"; x: 86; y: 14; width: 40; height: 40; touchable: true }
        Label { objectName: "Text_name"; x: 134; y: 14; width: 172; height: 36; size: 24; bold: true; fitWidth: 172; horizontalAlignment: Text.AlignLeft }
        Label { objectName: "Text_des"; x: 134; y: 50; width: 172; height: 32; size: 20; color: Theme.muted; fitWidth: 172; horizontalAlignment: Text.AlignLeft }
        Button { objectName: "Button_genzhong"; x: 134; y: 86; width: 84; height: 56; caption: "friends_follow"; size: 20 }
        Button {
            objectName: "Button_talk"
            x: 226
            y: 86
            width: 84
            height: 56

            Picture { objectName: "imgIcon"; anchors.centerIn: parent; width: 34; height: 34 }
            RedPoint { objectName: "Image_tips"; x: parent.width - 14; y: -6 }
        }
    }

    Template {
        objectName: "Panel_row"

        Item {
            width: 984
            height: 150

            Row {
                spacing: 15

                Card { objectName: "card1" }
                Card { objectName: "card2" }
                Card { objectName: "card3" }
            }
        }
    }
}
