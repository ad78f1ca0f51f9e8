import QtQuick
import Quorvel

DesignArea {
    Mask {}

    DialogFrame {
        width: 600
        height: 330
        caption: "user_info_photo_title"

        Label { x: 40; y: 58; width: 520; height: 40; size: 24; color: Theme.muted; caption: "user_info_photo_hint" }
        Pressable {
            objectName: "btnCamera"
            x: 60
            y: 116
            width: 220
            height: 170

            Surface { anchors.fill: parent; look: "blue"; tint: parent.pressTint }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 18; size: 72; name: "icon/camera" }
            Label { x: 10; y: 116; width: 200; height: 40; size: 26; bold: true; caption: "user_info_camera" }
        }
        Pressable {
            objectName: "btnAlbum"
            x: 320
            y: 116
            width: 220
            height: 170

            Surface { anchors.fill: parent; look: "purple"; tint: parent.pressTint }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 18; size: 72; name: "icon/photo" }
            Label { x: 10; y: 116; width: 200; height: 40; size: 26; bold: true; caption: "user_info_album" }
        }
    }
}
