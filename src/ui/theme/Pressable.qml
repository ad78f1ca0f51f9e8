import QtQuick
import Quorvel

// What every button is built on: the stage sets `pressed` while a finger is on it.
Item {
    readonly property string role: "button"
    property bool touchable: true
    property bool pressed: false
    property bool bright: true
    readonly property bool lit: enabled && bright
    readonly property color pressTint: pressed ? "#d0d0d0" : "white"
}
