import QtQuick
import Quorvel

// The mark of something new, on its parent's upper right; with a text it counts.
Surface {
    property alias text: count.text

    x: parent.width - width / 2 - 22
    y: 0
    width: text ? Math.max(height, count.width + 14) : height
    height: text ? 28 : 20
    look: "redPoint"

    Label {
        id: count
        anchors.centerIn: parent
        size: Theme.smallestText
        bold: true
    }
}
