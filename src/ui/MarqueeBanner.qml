import QtQuick
import Quorvel

// The code adds the window for the text, 212 from the left. The plate begins where the horn does, and leaves room at
// either side for the heads of a table's top seats.
Item {
    objectName: "MarqueeBanner"
    width: 868
    height: 42

    Surface {
        x: 154
        y: -3
        width: 560
        height: 48
        look: "toast"
        radius: Theme.round
    }
    Icon {
        x: 168
        anchors.verticalCenter: parent.verticalCenter
        size: 34
        name: "icon/horn"
    }
}
