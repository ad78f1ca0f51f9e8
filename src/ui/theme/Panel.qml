import QtQuick
import Quorvel

// An invisible box that can take touches.
Item {
    property bool touchable: false
}
