import QtQuick
import Quorvel

DesignArea {
    Mask {}

    RanksPlate {
        width: 470
        height: 700

        Scroller { objectName: "ListView_list"; x: 22; y: 56; width: 434; height: 628 }
        Template {
            objectName: "Panel_item"

            Item {
                width: 424
                height: 74

                Label {
                    objectName: "Label_des"
                    x: 164
                    width: 260
                    height: 68
                    bold: true
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
