import QtQuick
import Quorvel

// The props the player holds, five to a row, after the cell that leads to the shop.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1100
        height: 580
        caption: "backpack_title"

        Surface {
            x: 15
            y: 54
            width: 1070
            height: 497
            look: "well"

            Scroller { objectName: "svItems"; x: 18; y: 18; width: 1035; height: 461; columns: 0 }
        }
        Template {
            objectName: "shopCell"

            Surface {
                width: 200
                height: 300
                look: "plate"

                Pressable {
                    objectName: "btnIcon"
                    width: 200
                    height: 300
                    Icon { x: 40; y: 50; size: 120; name: "icon/cart" }
                    Label { y: 210; width: 200; height: 44; caption: "backpack_shop"; bold: true; color: Theme.gold }
                }
            }
        }
        Template {
            objectName: "propCell"

            Surface {
                width: 200
                height: 300
                look: "plate"

                Pressable {
                    objectName: "btnIcon"
                    x: 30
                    y: 16
                    width: 140
                    height: 140
                    Picture { objectName: "imgIcon"; anchors.fill: parent; name: "icon/gift" }
                }
                Label { objectName: "txtName"; y: 160; width: 200; height: 36; size: 22; bold: true }
                Label { objectName: "txtNum"; y: 196; width: 200; height: 30; size: 22; color: Theme.amount }
                Button { objectName: "btnUse"; x: 30; y: 232; width: 140; height: 58; look: "green"; caption: "backpack_use"; size: 24 }
            }
        }
    }
    Sheet {
        objectName: "pnlTip"
        anchors.fill: parent
        color: "transparent"
        touchable: true
    }
    Surface {
        objectName: "tip"
        width: 290
        height: 120
        look: "toast"

        Item { objectName: "content"; anchors.fill: parent }
    }
}
