import QtQuick
import Quorvel

// The end of the tutorial: its title, the win's crown, the way on to a real table and the way back to the start of
// the tutorial.
DesignArea {
    Mask {}

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 820
        height: 820
        name: "effect/rays"
        tint: Theme.amount
        opacity: 0.45
    }
    DialogFrame {
        objectName: "Image_bg"
        width: 640
        height: 420
        closable: false

        Picture { objectName: "Image_3"; x: 70; y: -34; width: 500; height: 72; name: "Guide/Guide_img_title1.png" }
        Picture { objectName: "Image_crown"; x: 248; y: 58; width: 144; height: 111; name: "table/crown" }
        Label { x: 40; y: 190; width: 560; height: 70; caption: "guide_end_note"; size: 24; wrap: true }
        Button { objectName: "Button_game"; x: 180; y: 270; width: 280; height: 76; caption: "guide_play_now"; size: 28 }
        Pressable {
            objectName: "Panel_7"
            x: 200
            y: 352
            width: 240
            height: 56

            Label { objectName: "Label_des"; anchors.centerIn: parent; height: 40; fitWidth: 230; caption: "guide_replay"; size: 22; color: Theme.amount }
            Sheet { objectName: "Image_5"; x: (parent.width - 200) / 2; y: 46; width: 200; height: 2; color: Theme.amount }
        }
    }
}
