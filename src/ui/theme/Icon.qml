import QtQuick
import Quorvel

// A drawn icon of the theme, square: "icon/coin", "table/crown".
Picture {
    property real size: 48

    width: size
    height: size
}
