import QtQuick
import Quorvel

RoundButton {
    objectName: "btnClose"
    width: 58
    look: "red"
    icon: "icon/close"
    iconSize: 26
}
