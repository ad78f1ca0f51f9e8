import QtQuick
import Quorvel

// The code adds the window for the text, 150 from the left. The plate begins where the horn does.
Item {
    objectName: "MarqueeBanner"
    width: 868
    height: 42

    Surface {
        x: 92
        y: -3
        width: 684
        height: 48
        look: "toast"
        radius: Theme.round
    }
    Glyph {
        x: 106
        anchors.verticalCenter: parent.verticalCenter
        size: 34
        glyph: "📢"
    }
}
