import QtQuick
import Quorvel

DesignArea {
    component PageTab: Button { width: 84; height: 96 }

    Mask { color: "transparent" }

    Surface {
        id: panel
        // Whether the bar has the buttons to address a player and to use the loudspeaker.
        property bool addresses: false
        property real footerHeight: 0

        objectName: "bg"
        x: 6
        y: 8
        width: 590
        height: 704
        look: "dialog"
        touchable: true

        Column {
            objectName: "tabs"
            x: 14
            y: 16
            spacing: 10

            PageTab { objectName: "Button_face" }
            PageTab { objectName: "Button_talk" }
            PageTab { objectName: "Button_jilu" }
        }

        Surface {
            id: pages
            x: 108
            y: 16
            width: 468
            height: 596 - panel.footerHeight
            look: "well"

            Item {
                objectName: "Panel_face"
                anchors.fill: parent

                Button { objectName: "Button_standard"; x: 8; y: 8; width: 222; height: 56 }
                Button { objectName: "Button_vip"; x: 238; y: 8; width: 222; height: 56 }
                Scroller { objectName: "ScrollView_face"; x: 14; y: 72; width: 448; height: parent.height - 78; columns: 0 }
                Surface {
                    objectName: "Image_vipmeng"
                    y: 70
                    width: parent.width
                    height: parent.height - 70
                    look: "well"
                    topColor: "#d00d0820"
                    bottomColor: "#d00d0820"
                    touchable: true

                    Label { x: 24; y: parent.height / 2 - 110; width: 420; height: 100; caption: "chat_vip_tips"; size: 28; bold: true; wrap: true }
                    Button { objectName: "Button_vipShop"; x: 104; y: parent.height / 2 + 10; width: 260; caption: "table_become_vip" }
                }
            }

            Scroller { objectName: "ListView_talk"; anchors.fill: parent; anchors.margins: 8; spacing: 6 }

            Item {
                objectName: "Panel_jilu"
                anchors.fill: parent

                Icon { x: 12; y: 8; name: "icon/horn"; size: 26 }
                Label { x: 46; y: 6; height: 30; caption: "table_horn_record"; size: 20; bold: true; color: Theme.amount }
                Scroller { objectName: "ListView_laba"; x: 14; y: 38; width: 448; height: 164; spacing: 4 }
                Sheet { x: 12; y: 208; width: parent.width - 24; height: 2; color: Theme.faintGold }
                Icon { x: 12; y: 218; name: "icon/chat"; size: 26 }
                Label { x: 46; y: 216; height: 30; caption: "table_chat_record"; size: 20; bold: true; color: Theme.amount }
                Scroller { objectName: "ListView_jilu"; x: 6; y: 250; width: 456; height: parent.height - 256 }
                Template { objectName: "Panel_self"; ChatRow { own: true } }
                Template { objectName: "Panel_others"; ChatRow {} }
            }
        }

        Surface {
            objectName: "Panel_players"
            x: 14
            y: 16
            width: 562
            height: pages.height
            visible: false
            look: "plate"

            Label { y: 8; width: parent.width; height: 48; caption: "table_talk_to"; size: 28; bold: true; color: Theme.amount }
            Scroller { objectName: "ListView_players"; x: 10; y: 62; width: 542; height: parent.height - 72; spacing: 8 }
            Label { objectName: "Label_noPlayer"; anchors.fill: parent; caption: "no_player"; color: Theme.muted }
        }

        Item { objectName: "footer"; x: 14; y: 616 - height; width: 562; height: panel.footerHeight }

        Item {
            objectName: "bar"
            x: 14
            y: 624
            width: 562
            height: 64

            Item {
                visible: panel.addresses

                RoundButton { objectName: "Button_laba"; width: 64; icon: "icon/horn" }
                RoundButton { objectName: "Button_return"; width: 64; icon: "icon/left"; iconSize: 28 }
                Button { objectName: "Button_siliao"; x: 70; width: 64; height: 64 }
            }
            EditBox {
                objectName: "TextField_shuru"
                x: panel.addresses ? 142 : 0
                width: 440 - x
                height: 64
                limit: 60
                placeholderCaption: "table_say_something"
            }
            Button { objectName: "Button_send"; x: 448; width: 114; height: 64; look: "green"; caption: "table_send"; size: 26 }
        }
    }

    Template {
        objectName: "Panel_phrase"

        Pressable {
            width: 446
            height: 60

            Surface { anchors.fill: parent; look: parent.pressed ? "purple" : "row" }
            Label { objectName: "Label_phrase"; x: 20; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft }
        }
    }
    Template {
        objectName: "Panel_player"

        Pressable {
            objectName: "playerRow"
            width: 542
            height: 102

            Surface { anchors.fill: parent; look: parent.pressed ? "purple" : "row" }
            HeadFrame { x: 12; y: 8; width: 86 }
            Label { objectName: "Label_name"; x: 116; width: 410; height: parent.height; size: 28; horizontalAlignment: Text.AlignLeft }
        }
    }
}
