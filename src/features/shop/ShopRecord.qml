import QtQuick
import Quorvel

// The purchase history: one row a purchase, newest first, as the server lists them.
DesignArea {
    Mask { touchable: true }

    DialogFrame {
        width: 900
        height: 560
        caption: "shop_record_title"

        Surface {
            x: 30
            y: 56
            width: 840
            height: 56
            look: "pill"

            Label { x: 10; y: 0; width: 260; height: 56; bold: true; caption: "shop_record_time" }
            Label { x: 280; y: 0; width: 340; height: 56; bold: true; caption: "shop_record_goods" }
            Label { x: 630; y: 0; width: 200; height: 56; bold: true; caption: "shop_record_price" }
        }
        Surface {
            x: 30
            y: 120
            width: 840
            height: 410
            look: "well"

            Scroller { objectName: "lvRecord"; x: 10; y: 10; width: 820; height: 390 }
            Label { objectName: "txtEmpty"; anchors.centerIn: parent; width: 600; height: 60; caption: "shop_record_empty" }
        }
        Template {
            objectName: "row"

            Surface {
                width: 820
                height: 60
                look: "row"

                Label { objectName: "txtTime"; x: 0; y: 0; width: 260; height: 60; size: 22 }
                Label { objectName: "txtGoods"; x: 270; y: 0; width: 340; height: 60; size: 22 }
                Label { objectName: "txtPrice"; x: 620; y: 0; width: 200; height: 60; size: 22; bold: true; color: Theme.amount }
            }
        }
    }
}
