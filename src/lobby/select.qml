import QtQuick
import Quorvel

DesignArea {
    component Level: Pressable {
        property color topTint
        property color bottomTint
        property alias icon: art.name
        property bool ranged: true

        width: 324
        height: 440
        visible: false

        Surface { anchors.fill: parent; look: "plate"; topColor: parent.topTint; bottomColor: parent.bottomTint; rimColor: Theme.gold; rimWidth: 3; radius: 22; tint: parent.pressTint }
        Picture { x: -10; y: 10; width: parent.width + 20; height: 240; name: "effect/glow"; tint: "white"; opacity: 0.22 }
        Surface { x: (parent.width - 150) / 2; y: 14; width: 150; height: 38; look: "pill"
            Icon { x: 12; y: 6; size: 26; name: "icon/person" }
            Label { objectName: "Label_num"; x: 46; width: 92; height: parent.height; size: 22; bold: true; color: Theme.text; horizontalAlignment: Text.AlignLeft }
        }
        Icon { id: art; x: (parent.width - 140) / 2; y: 90; size: 140 }
        // The stake, or in English the level's picture, stands centred 162 points above the foot.
        Label { objectName: "Label_stake"; x: 20; y: 248; width: parent.width - 40; height: 60; size: 44; bold: true; serif: true; color: Theme.amount; outline: "#60000000" }
        Surface { x: 20; y: 350; width: parent.width - 40; height: 64; look: "well"; visible: parent.ranged
            Label { objectName: "Label_range"; x: 8; width: parent.width - 16; height: parent.height; size: 24; bold: true }
        }
    }

    // A variant's art: its cards fanned out where a level shows its picture, drawn as the tables draw them.
    component CardFan: Item {
        id: fan

        property var faces: []

        x: (324 - width) / 2
        y: 80
        width: 220
        height: 160

        Repeater {
            model: fan.faces

            Picture {
                required property int index
                required property string modelData

                x: (220 - width) / 2 + (index - (fan.faces.length - 1) / 2) * 44
                y: 10
                width: 105
                height: 140
                name: modelData
                transformOrigin: Item.Bottom
                rotation: (index - (fan.faces.length - 1) / 2) * 16
                antialiasing: true
            }
        }
    }

    Mask { color: "transparent" }
    Room {}
    // The title and the buttons keep to the screen's edges; the levels stay in the middle.
    Picture { objectName: "imgTitle"; x: 460; y: 26 - Stage.marginY; width: 360; height: 56; name: "select/select_img_title_classic.png" }
    Button { objectName: "btnBack"; x: 24 - Stage.marginX; y: 20 - Stage.marginY; width: 150; height: 68; look: "purple"; caption: "select_back" }
    Button { objectName: "btnHelp"; x: 1106 + Stage.marginX; y: 20 - Stage.marginY; width: 150; height: 68; look: "blue"; caption: "select_help"; visible: false }

    Item {
        objectName: "Panel_jd"
        y: 110
        width: parent.width
        height: 440
        visible: false

        Level { objectName: "Button_room_1"; x: 124; topTint: "#3fd083"; bottomTint: "#0f6b3e"; icon: "icon/clover" }
        Level { objectName: "Button_room_2"; x: 478; topTint: "#4f9bff"; bottomTint: "#1f3f95"; icon: "table/money_bag" }
        Level { objectName: "Button_room_3"; x: 832; topTint: "#f0605f"; bottomTint: "#8e1b26"; icon: "table/crown" }
    }
    Item {
        objectName: "Panel_dzpk"
        y: 110
        width: parent.width
        height: 440
        visible: false

        Level { objectName: "Button_room_1"; x: 124; topTint: "#3fd083"; bottomTint: "#0f6b3e"; icon: "icon/target" }
        Level { objectName: "Button_room_2"; x: 478; topTint: "#4f9bff"; bottomTint: "#1f3f95"; icon: "icon/gem" }
        Level { objectName: "Button_room_3"; x: 832; topTint: "#f0605f"; bottomTint: "#8e1b26"; icon: "table/crown" }
    }
    Item {
        objectName: "Panel_bz"
        y: 110
        width: parent.width
        height: 440
        visible: false

        Level { objectName: "Button_bianzhong2"; x: 290; ranged: false; topTint: "#a35cf0"; bottomTint: "#4a1f96"
            CardFan { faces: ["card/60", "card/29"] }
            Label { x: 20; y: 300; width: 284; height: 50; caption: "select_card_exchange"; size: 32; bold: true }
        }
        Level { objectName: "Button_bianzhong3"; x: 666; ranged: false; topTint: "#f59a3c"; bottomTint: "#a8461a"
            CardFan { faces: ["card/12", "wildcard/0", "card/44"] }
            Label { x: 20; y: 300; width: 284; height: 50; caption: "select_wild_card"; size: 32; bold: true }
        }
    }
    Button { objectName: "btnQuickStart"; x: 490; y: 610 + Stage.marginY; width: 300; height: 84; caption: "hall_quick_start"; size: 34; visible: false }
}
