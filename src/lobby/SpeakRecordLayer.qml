import QtQuick
import Quorvel

DesignArea {
    Mask {}
    DialogFrame {
        width: 820
        height: 560
        caption: "speak_record_title"

        Surface {
            x: 30
            y: 56
            width: 760
            height: 476
            look: "well"

            Scroller { objectName: "lvRecord"; x: 10; y: 10; width: 740; height: 456; spacing: 4 }
        }
    }
}
