import QtQuick
import Quorvel

ProfileCard {
    caption: "user_info_my_title"

    RoundButton { objectName: "btnHead"; x: 206; y: 196; width: 56; look: "gold"; icon: "icon/camera_ink" }
    RoundButton { objectName: "btnRename"; x: 852; y: 50; width: 56; icon: "icon/pencil" }

    // The name editor: the label holds the value, the box over it takes the typing.
    Surface {
        objectName: "pnlNameEdit"
        x: 320
        y: 48
        width: 400
        height: 60
        look: "field"

        Label { objectName: "txtNameEdit"; x: 18; width: 364; height: 60; size: 30; bold: true; horizontalAlignment: Text.AlignLeft }
        EditBox { objectName: "edtName"; anchors.fill: parent; look: "clear"; size: 30 }
    }
    RoundButton { objectName: "btnNameOk"; x: 736; y: 50; width: 56; look: "green"; icon: "icon/tick" }
    RoundButton { objectName: "btnNameCancel"; x: 804; y: 50; width: 56; look: "red"; icon: "icon/close" }

    // Over the signature: taps on it go to its editor.
    EditBox { objectName: "edtSign"; x: 320; y: 112; width: 592; height: 100; look: "clear"; wrap: true; size: 24; limit: 200 }
    Icon { objectName: "imgSignPencil"; x: 876; y: 176; size: 28; name: "icon/pencil" }

    // The own profile's ways elsewhere.
    Row {
        objectName: "pnlActions"
        x: 320
        y: 436
        spacing: 16

        Pressable {
            objectName: "btnVip"
            width: 136
            height: 70

            Picture { objectName: "bg"; anchors.fill: parent; tint: parent.pressTint }
            Picture { objectName: "imgMark"; x: 8; y: 13; width: 44; height: 44 }
            Label { x: 54; width: 76; height: 70; size: 26; bold: true; text: "VIP" }
        }
        Button { objectName: "btnSvip"; width: 136; height: 70; look: "purple"; text: "SVIP"; size: 26 }
        Button { objectName: "btnBackpack"; width: 136; height: 70; look: "blue"; caption: "user_info_backpack"; size: 24 }
        Button { objectName: "btnShare"; width: 136; height: 70; look: "green"; caption: "user_info_share"; size: 24 }
    }
}
