import QtQuick
import Quorvel

// A multiple or an amount, on a plate that keeps it readable over a pile of chips. `face` is gain, loss or pool.
Label {
    id: number

    property string face: "gain"

    size: 80
    bold: true
    leftPadding: size * 0.4
    rightPadding: leftPadding
    color: face === "loss" ? "#c9d4ea" : face === "pool" ? Theme.good : Theme.amount

    Surface {
        anchors.fill: parent
        z: -1
        look: "pill"
        topColor: "#e6120a2a"
        bottomColor: "#e6120a2a"
        rimColor: number.color
        rimWidth: number.size / 22
    }
}
