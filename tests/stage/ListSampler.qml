import QtQuick
import Quorvel

// A list whose pictures come and go with its number.
DesignArea {
    property int pictures: 3

    Row {
        objectName: "row"
        Repeater { model: pictures; Picture { name: "card/" + index } }
    }
}
