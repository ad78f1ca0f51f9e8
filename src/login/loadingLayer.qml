import QtQuick
import Quorvel

DesignArea {
    objectName: "loadingLayer"

    Mask { color: "#78000000" }

    Surface {
        objectName: "captionPlate"
        width: 270
        height: 56
        visible: false
        look: "toast"

        Picture { objectName: "caption"; x: 34; anchors.verticalCenter: parent.verticalCenter; name: "login/login_img_text.png" }
    }
}
