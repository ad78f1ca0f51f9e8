import QtQuick
import Quorvel

// The game's name over a fan of cards: the left half of every screen before the lobby.
Item {
    width: 640
    height: 720

    Picture {
        x: 20
        y: 20
        width: 600
        height: 600
        name: "effect/rays"
        tint: Theme.gold
        opacity: 0.4
    }
    Repeater {
        model: [58, 59, 60, 61, 49]

        Picture {
            required property int index
            required property int modelData

            x: 232 + (index - 2) * 34
            y: 132 + Math.abs(index - 2) * 2
            width: 176
            height: 235
            name: "card/" + modelData
            transformOrigin: Item.Bottom
            rotation: (index - 2) * 15
            antialiasing: true
        }
    }
    Repeater {
        model: [[4, "100K", 128, 356], [3, "50K", 424, 356], [0, "1K", 196, 372], [2, "10K", 356, 372], [1, "5K", 276, 380]]

        Picture {
            required property var modelData

            x: modelData[2]
            y: modelData[3] - 28
            width: 88
            height: 88
            name: "chip/" + modelData[0] + "/" + modelData[1]
        }
    }
    Picture {
        x: 40
        y: 438
        width: 560
        height: 140
        name: "login/logo.png"
    }
    Label {
        y: 574
        width: parent.width
        height: 40
        caption: "title_tagline"
        size: 26
        color: Theme.muted
    }
}
