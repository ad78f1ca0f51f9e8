import QtQuick
import Quorvel
import "../ui"

DesignArea {
    Room {}
    TitleArt { x: 40 }

    Label {
        objectName: "Text_des"
        x: 704
        y: 440
        width: 520
        height: 110
        size: 30
        bold: true
        wrap: true
    }
    Label {
        objectName: "Text_pre"
        x: 704
        y: 546
        width: 520
        height: 44
        size: 26
        color: Theme.amount
    }
}
