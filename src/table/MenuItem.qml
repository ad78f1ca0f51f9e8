import QtQuick
import Quorvel

// One row of a table's menu.
Pressable {
    id: item
    property alias picture: icon.name
    property alias caption: title.caption

    width: 300
    height: 76

    Surface { anchors.fill: parent; look: item.pressed ? "purple" : "row" }
    Picture { id: icon; x: 16; y: 16; width: 44; height: 44 }
    Label { id: title; x: 76; width: parent.width - 88; height: parent.height; size: 28; bold: true; horizontalAlignment: Text.AlignLeft }
}
