import QtQuick
import Quorvel

DesignArea {
    Mask {}

    DialogFrame {
        objectName: "popBg"
        anchors.verticalCenterOffset: 10
        width: 1060
        height: 600
        caption: "title_country"
        closable: false

        Scroller { objectName: "page"; x: 90; y: 54; width: 880; height: 430; paged: true; turnDistance: 30 }
        RoundButton { objectName: "arrowLeft"; x: 16; y: 237; width: 64; look: "purple"; icon: "icon/left" }
        RoundButton { objectName: "arrowRight"; x: 980; y: 237; width: 64; look: "purple"; icon: "icon/right" }
        Button { objectName: "btnOk"; x: 380; y: 498; width: 300; caption: "country_ok" }

        Template {
            objectName: "countryItem"

            Item { width: 880; height: 430 }
        }
    }
    Template {
        objectName: "iconBg"

        Surface {
            width: 196
            height: 192
            look: "row"
            radius: 20

            Surface {
                objectName: "select"
                anchors.fill: parent
                visible: false
                look: "ring"
                topColor: "#40f2c66b"
                radius: 20

                Surface {
                    x: parent.width - 46
                    y: 10
                    width: 36
                    height: 36
                    z: 1
                    look: "green"

                    Picture { anchors.centerIn: parent; width: 20; height: 20; name: "icon/tick" }
                }
            }
            Picture { objectName: "icon"; x: 38; y: 24; width: 120; height: 112 }
            Label { objectName: "name"; x: 8; y: 138; width: 180; height: 42; bold: true }
        }
    }
}
