import QtQuick
import Quorvel

// The three-card table. Seats, cards and chips are added by code, at the points of TableCfg.
DesignArea {
    Room {}
    Picture { x: 80; y: 96; width: 1120; height: 540; name: "table/felt" }

    Item {
        objectName: "Panel_table_info"
        x: 390
        y: 166
        width: 500
        height: 110

        Surface {
            x: 110
            width: 250
            height: 58
            look: "pill"

            Picture { objectName: "Image_27"; x: 16; y: 9; width: 40; height: 40; name: "table/money_bag" }
            Label { objectName: "Label_zongfen"; x: 60; width: 180; height: 58; size: 34; bold: true; color: Theme.amount }
        }
        // The base and cap close up around their amounts, clear of the cards given away at the exchange table,
        // which lie to the right of this block.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -20
            y: 62
            spacing: 10

            Label { objectName: "Label_des"; height: 34; fitWidth: 150; caption: "zjh_base"; size: 20; color: Theme.muted }
            Label { objectName: "Label_beishu"; height: 34; fitWidth: 120; size: 20; color: Theme.muted }
        }
        Label { objectName: "Label_lunshu"; x: 130; y: 92; width: 200; height: 34; size: 20; color: Theme.muted }
    }

    RoundButton { objectName: "Button_xiala"; x: 20; y: 16; icon: "icon/menu"; iconSize: 32 }
    RoundButton {
        objectName: "Button_rebate"
        x: 1112
        y: 16
        icon: "icon/gift"

        RedPoint { objectName: "imgRedDot"; x: 48; visible: false }
    }
    RoundButton { objectName: "Button_shop"; x: 1192; y: 16; icon: "icon/cart" }
    RoundButton { objectName: "Button_chat"; x: 20; y: 636; icon: "icon/chat" }
    RoundButton { objectName: "Button_yuyin"; x: 100; y: 636; icon: "icon/mic"; visible: false }
    RoundButton { objectName: "Button_addFriend"; x: 1192; y: 100; icon: "icon/friends"; visible: false }

    // The badges under each seat's cards, by view: clear of the cards, of the name plates beside them and of the
    // own head.
    Item {
        objectName: "Panel_kanpai"
        anchors.fill: parent

        Repeater {
            model: [[180, 252], [262, 510], [580, 632], [875, 510], [966, 252]]

            Surface {
                required property var modelData
                required property int index

                objectName: "Image_" + (index + 1)
                x: modelData[0]
                y: modelData[1]
                width: 124
                height: 40
                look: "title"
                visible: false

                Label { objectName: "Label_24"; anchors.fill: parent; size: 22; bold: true; color: parent.ink }
            }
        }
    }

    Surface {
        objectName: "Image_paixing"
        x: 570
        y: 588
        width: 180
        height: 42
        look: "title"
        visible: false

        Label { objectName: "Label_name"; anchors.fill: parent; size: 24; bold: true; color: parent.ink }
    }
    // Over the pot's chips, which still lie there when a hand ends: on a plate of its own, so that it can be read.
    Surface {
        objectName: "Label_GameTip"
        x: 400
        y: 296
        z: 5
        width: 480
        height: 52
        look: "toast"
        visible: false

        Label { x: 16; width: parent.width - 32; height: parent.height; caption: "wait_for_the_next_hand"; size: 26; bold: true }
    }

    // Across the foot of the own cards, where their hand's name is written once they are seen; the all-in button
    // stands to their right.
    Button { objectName: "Button_kanpai"; x: 570; y: 572; z: 8; width: 180; height: 58; look: "purple"; visible: false

        Label { objectName: "Label_kanpai_des"; x: 10; width: 160; height: 58; caption: "zjh_see"; size: 26; bold: true }
    }
    Surface {
        objectName: "Image_kanpai_tip"
        x: 390
        y: 440
        width: 510
        height: 60
        look: "toast"
        visible: false

        Label { objectName: "Label_tip"; x: 10; width: parent.width - 20; height: parent.height; size: 24; wrap: true }
    }
    Surface {
        objectName: "Image_bipai_tip"
        x: 390
        y: 440
        width: 500
        height: 60
        look: "toast"
        visible: false

        Label { objectName: "Label_tip"; x: 10; width: 480; height: 60; size: 24 }
    }

    Item {
        objectName: "Panel_game_btn"
        x: 600
        y: 636
        width: 670
        height: 76
        visible: false

        Button { objectName: "Button_qipai"; x: 0; width: 158; look: "red"; caption: "fold" }
        Button { objectName: "Button_bipai"; x: 170; width: 158; look: "blue"; caption: "zjh_compare" }
        Button { objectName: "Button_jiazhu"; x: 340; width: 158; look: "gold"; caption: "zjh_raise" }
        Button { objectName: "Button_genzhu"; x: 510; width: 160; look: "green"; caption: "call" }
    }
    // A column at the right edge, clear of the seats.
    Item {
        objectName: "Panel_game_add"
        x: 1162
        y: 340
        width: 110
        height: 288
        visible: false

        Button { objectName: "Button_10"; y: 0; width: 110; height: 66; size: 24 }
        Button { objectName: "Button_8"; y: 74; width: 110; height: 66; size: 24 }
        Button { objectName: "Button_5"; y: 148; width: 110; height: 66; size: 24 }
        Button { objectName: "Button_3"; y: 222; width: 110; height: 66; size: 24 }
    }
    Item {
        objectName: "Panel_other"
        x: 600
        y: 636
        width: 670
        height: 76
        visible: false

        Button { objectName: "Button_qipai"; x: 0; width: 158; look: "red"; caption: "fold" }
        Surface {
            objectName: "Image_allGen"
            x: 170
            width: 328
            height: 76
            look: "plate"
            touchable: true

            CheckBox { objectName: "CheckBox_allGen"; x: 16; y: 10; width: 296; caption: "zjh_auto_follow"; size: 26 }
        }
        Button { objectName: "Button_allin"; x: 510; width: 160; look: "red"; caption: "zjh_all_in" }
    }
    Button {
        objectName: "Button_quanYa"
        x: 658
        y: 634
        width: 190
        look: "red"
        caption: "zjh_all_in"
        visible: false
    }

    Item {
        objectName: "Panel_zhanqi"
        x: 700
        y: 600
        width: 500
        height: 110
        visible: false

        Label { objectName: "Label_tip"; y: 0; width: 500; height: 44; size: 26; bold: true; outline: "#80000000" }
        Button { objectName: "Button_zhuoxia"; x: 130; y: 40; width: 240; height: 70; caption: "zjh_sit_down" }
        Button { objectName: "Button_autosit"; x: 130; y: 40; width: 240; height: 70; look: "green"; caption: "zjh_queue" }
    }

    Button {
        objectName: "Button_change"
        x: 104
        y: 640
        width: 272
        height: 70
        look: "blue"
        size: 22
        visible: false

        Pressable { objectName: "Panel_change"; anchors.fill: parent }
        Label { objectName: "Label_num"; x: 8; width: 256; height: 70; size: 22; bold: true }
    }
    Surface {
        objectName: "Panel_ChangeCard"
        x: 340
        y: 210
        width: 600
        height: 300
        look: "dialog"
        touchable: true
        visible: false

        Label { x: 20; y: 12; width: 560; height: 36; caption: "zjh_pick_card"; size: 24; bold: true }
        Repeater {
            model: 3

            Item {
                required property int index

                objectName: "Image_card_" + (index + 1)
                x: 96 + 150 * index
                y: 60
                width: 118
                height: 160

                Icon { objectName: "Image_tuijian"; x: 80; y: -14; size: 44; name: "icon/thumb"; visible: false }
            }
        }
        CloseButton { objectName: "Button_ChangeClose"; x: 548; y: -12 }
    }

    // Tapping the background closes the picker.
    Item {
        objectName: "Panel_bipai"
        anchors.fill: parent
        visible: false

        Mask { objectName: "Panel_bipai_bg"; color: "#80000000"; touchable: true }
        Repeater {
            // View, centre, and where the pointer stands on the ring: at its shoulder towards the table, clear of the
            // buttons in the corners and of the cards.
            model: [[1, 96, 190, 130], [2, 184, 450, 130], [4, 1081, 450, 6], [5, 1173, 190, 6]]

            Pressable {
                required property var modelData

                objectName: "Button_player" + modelData[0]
                x: modelData[1] - 90
                y: modelData[2] - 90
                width: 180
                height: 180

                Surface { anchors.fill: parent; look: "ring" }
                Picture { objectName: "Image_tt"; x: modelData[3]; y: -10; width: 44; height: 44; name: "effect/pointer" }
            }
        }
    }
    // A compare dims the whole screen, whatever its shape.
    FullScreen { objectName: "Panel_bipaiAction"; visible: false

        Sheet { anchors.fill: parent; color: "#a0000000" }
    }
}
