import QtQuick
import Quorvel

// The buy-in: balance, limits, the amount with its slider and steps, and the automatic top-up.
DesignArea {
    Mask { objectName: "Panel_mask" }

    DialogFrame {
        objectName: "Image_bg"
        width: 720
        height: 440
        caption: "dzpk_buy_in"
        closable: false

        CloseButton { objectName: "Button_close"; x: parent.width - 50; y: -14 }

        Label { x: 48; y: 52; width: 200; height: 44; caption: "dzpk_balance"; size: 24; color: Theme.muted }
        Label { objectName: "Text_balance"; x: 250; y: 52; width: 300; height: 44; size: 28; bold: true; color: Theme.amount }
        // Chips for the balance from the shop, as beside the lobby's balance.
        RoundButton { objectName: "Button_add"; x: 596; y: 46; width: 56; height: 56; look: "green"; glyph: "➕" }

        Surface {
            objectName: "Image_bg3"
            x: 210
            y: 112
            width: 300
            height: 64
            look: "well"
            radius: Theme.round

            Label { objectName: "Text_count"; anchors.centerIn: parent; width: 270; height: 56; size: 34; bold: true; color: Theme.amount }
        }
        RoundButton { objectName: "Button_reduce"; x: 124; y: 114; glyph: "➖" }
        RoundButton { objectName: "Button_plus"; x: 536; y: 114; glyph: "➕" }

        Slider { objectName: "Slider_1"; x: 110; y: 200; width: 500 }
        Label { x: 48; y: 262; width: 80; height: 36; caption: "dzpk_min"; size: 20; color: Theme.muted }
        Label { objectName: "Text_min"; x: 128; y: 262; width: 200; height: 36; size: 22; color: Theme.text }
        Label { x: 392; y: 262; width: 80; height: 36; caption: "dzpk_max"; size: 20; color: Theme.muted; horizontalAlignment: Text.AlignRight }
        Label { objectName: "Text_max"; x: 476; y: 262; width: 200; height: 36; size: 22; color: Theme.text; horizontalAlignment: Text.AlignRight }

        CheckBox { objectName: "CheckBox_1"; x: 48; y: 306; width: 360; caption: "dzpk_auto_top_up"; size: 22 }
        Button { objectName: "Button_sure"; x: 450; y: 322; width: 220; height: 76; caption: "dzpk_buy"; look: "green" }
    }
}
