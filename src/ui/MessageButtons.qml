import QtQuick
import Quorvel

// The single button and the pair of a message dialog, all hidden until the dialog knows which it needs.
Item {
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 22
    width: parent.width
    height: 72

    Button {
        objectName: "btn1"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: parent.height
        visible: false
        caption: "txt_confirm"
    }
    Button {
        objectName: "btn22"
        x: parent.width / 2 - 16 - width
        width: 250
        height: parent.height
        visible: false
        look: "blue"
        caption: "txt_cancle"
    }
    Button {
        objectName: "btn21"
        x: parent.width / 2 + 16
        width: 250
        height: parent.height
        visible: false
        caption: "txt_confirm"
    }
}
