import QtQuick
import Quorvel

DesignArea {
    Mask { color: "transparent" }

    Surface {
        objectName: "Image_1"
        x: 10
        y: 10
        width: 332
        height: 360
        look: "dialog"
        touchable: true

        Column {
            x: 16
            y: 16
            spacing: 8

            MenuItem { objectName: "Button_back"; picture: "table/menu/leave"; caption: "table_leave" }
            MenuItem { objectName: "Button_changeTable"; picture: "table/menu/change"; caption: "table_change" }
            MenuItem { objectName: "Button_set"; picture: "table/menu/stand"; caption: "table_stand_up" }
            MenuItem { objectName: "Button_paixing"; picture: "table/menu/ranks"; caption: "table_hand_ranks" }
        }
    }
}
