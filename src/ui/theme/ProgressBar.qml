import QtQuick
import Quorvel

// A track that fills from the left.
Item {
    id: bar

    property real percent: 0
    property string look: "gold"

    width: 400
    height: 24

    Surface {
        anchors.fill: parent
        look: "pill"
    }
    Item {
        width: bar.width * bar.percent / 100
        height: bar.height
        clip: true

        Surface {
            width: bar.width
            height: bar.height
            look: bar.look
            radius: Theme.round
        }
    }
}
