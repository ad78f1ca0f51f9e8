import QtQuick
import Quorvel

// One row of a table's menu.
Pressable {
    id: item
    property alias glyph: icon.glyph
    property alias caption: title.caption

    width: 300
    height: 76

    Surface { anchors.fill: parent; look: item.pressed ? "purple" : "row" }
    Glyph { id: icon; x: 16; y: 16; size: 44 }
    Label { id: title; x: 76; width: parent.width - 88; height: parent.height; size: 28; bold: true; horizontalAlignment: Text.AlignLeft }
}
