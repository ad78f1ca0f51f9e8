import QtQuick
import Quorvel

// A way to sign in: its emblem, its caption, and the tag of the bonus that it earns.
Button {
    id: button

    property alias emblem: mark.name
    property alias label: words.caption
    property bool hasBonus: true

    x: 790
    width: 380
    height: 88

    Picture { id: mark; x: 22; y: 16; width: 56; height: 56 }
    Label { id: words; x: 86; y: -1; width: 274; height: parent.height; size: 30; bold: true; color: button.ink }
    Surface {
        objectName: "imgSubs"
        x: parent.width - 100
        y: -16
        width: 112
        height: 34
        visible: button.hasBonus
        look: "redPoint"

        Label { objectName: "txt"; anchors.fill: parent; size: 22; bold: true }
    }
}
