import QtQuick
import Quorvel

// A flat colour that can take touches.
Rectangle {
    property bool touchable: false
}
