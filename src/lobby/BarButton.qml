import QtQuick
import Quorvel

// A button of the lobby's bars: an icon over its caption, with a red point for news.
IconButton {
    width: 128
    height: 88
    iconSize: 46
    size: 22

    RedPoint { objectName: "imgRed"; x: parent.width / 2 + 14; y: 2; visible: false }
}
