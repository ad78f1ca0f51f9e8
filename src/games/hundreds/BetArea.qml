import QtQuick
import Quorvel

// One bet area: everybody's total above the pile, the own stake below it.
Surface {
    id: area

    property int number

    objectName: "area" + number
    width: 192
    height: 224
    look: "clear"
    topColor: "#3303261b"
    bottomColor: "#5903261b"
    rimColor: Theme.faintGold
    rimWidth: 2
    radius: 20

    Picture { anchors.centerIn: parent; width: 112; height: 112; name: "hundreds/area" + area.number; opacity: 0.4 }
    Surface {
        objectName: "light"
        anchors.fill: parent
        visible: false
        look: "clear"
        topColor: "#55ffd95e"
        bottomColor: "#22ffd95e"
        rimColor: Theme.amount
        rimWidth: 5
        radius: 20
    }
    Surface {
        x: 10
        y: 9
        width: 172
        height: 34
        look: "well"

        Label { objectName: "txtTotal"; anchors.fill: parent; size: 22; bold: true }
    }
    Surface {
        x: 10
        y: 181
        width: 172
        height: 34
        visible: own.text !== ""
        look: "pill"

        Label { id: own; objectName: "txtOwn"; anchors.fill: parent; size: 22; bold: true; color: Theme.amount }
    }
}
