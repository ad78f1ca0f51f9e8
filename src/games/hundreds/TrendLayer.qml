import QtQuick
import Quorvel

// The past hands, newest first, with a mark for each area.
DesignArea {
    Mask {}
    DialogFrame {
        width: 660
        height: 610
        caption: "hundreds_trend_title"

        Repeater {
            model: 4

            Picture {
                required property int index

                x: 166 + 120 * index
                y: 52
                width: 56
                height: 56
                name: "hundreds/area" + (index + 1)
            }
        }
        Surface {
            x: 26
            y: 118
            width: 608
            height: 466
            look: "well"

            Scroller { objectName: "lvTrend"; anchors.fill: parent; padding: 8; spacing: 4 }
        }

        Template {
            objectName: "row"

            Surface {
                width: 592
                height: 56
                look: "row"

                Surface {
                    objectName: "newest"
                    x: 12
                    y: 12
                    width: 80
                    height: 32
                    look: "title"

                    Label { anchors.fill: parent; caption: "hundreds_trend_new"; size: 18; bold: true; color: Theme.goldInk }
                }
                Surface { objectName: "dot"; x: 46; y: 22; width: 12; height: 12; look: "thumb" }
                Repeater {
                    model: 4

                    Picture {
                        required property int index

                        objectName: "mark" + (index + 1)
                        x: 112 + 120 * index
                        y: 7
                        width: 96
                        height: 42
                    }
                }
            }
        }
    }
}
